/*
 * Maps a regular file for reading and releases the mapping exactly once. A failure at any step
 * leaves the object empty instead of throwing, and moves hand the pointer and size over together.
 */
#include "platform/core/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Engine {

MappedFile::MappedFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat status {};
    // An empty file is left out because mmap rejects a length of zero, and the regular-file test
    // keeps out directories and devices.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (mapped != MAP_FAILED) {
            m_Data = static_cast<const std::uint8_t*>(mapped);
            m_Size = size;
        }
    }
    // The mapping keeps the file's pages; the descriptor is not needed for it.
    ::close(descriptor);
}

MappedFile::~MappedFile() {
    Unmap();
}

// Emptying the source matters: its destructor would otherwise unmap memory that now belongs to
// this object.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_Data(std::exchange(other.m_Data, nullptr)), m_Size(std::exchange(other.m_Size, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        // The mapping held so far must go before its pointer is overwritten, or it would leak.
        Unmap();
        m_Data = std::exchange(other.m_Data, nullptr);
        m_Size = std::exchange(other.m_Size, 0);
    }
    return *this;
}

void MappedFile::Unmap() {
    if (m_Data)
        ::munmap(const_cast<std::uint8_t*>(m_Data), m_Size);
    m_Data = nullptr;
    m_Size = 0;
}

} // namespace Engine
