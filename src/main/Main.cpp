#include "main/QuintaraProgram.h"

int main(int argc, char** argv) {
    return Corvane::Quintara::Runner::QuintaraProgram::Main(argc, argv);
}
