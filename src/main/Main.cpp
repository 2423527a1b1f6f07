#include "main/QuintaraProgram.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Decoded pictures and their upload buffers of a few hundred KiB and more come and go between
    // small blocks that live on. From the heap, the pages they leave are kept (glibc raises its
    // threshold after each such free), and the peak grows with them; mapped on their own, they go
    // back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    return Corvane::Quintara::Runner::QuintaraProgram::Main(argc, argv);
}
