#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace Engine {

// A whole file mapped read-only into memory. Only the pages that are read get loaded, straight
// from the system's file cache, and nothing is copied or cleared first: for large files read
// sparsely (a font face of which a page of text uses a few glyphs). Empty when the file cannot
// be opened or mapped, or has no bytes. Move-only (a moved-from file is empty); unmapped when it
// goes.
class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> Bytes() const { return {m_Data, m_Size}; }
    bool Empty() const { return m_Size == 0; }

private:
    void Unmap();

    const std::uint8_t* m_Data = nullptr;
    std::size_t m_Size = 0;
};

} // namespace Engine
