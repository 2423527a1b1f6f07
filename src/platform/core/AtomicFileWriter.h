#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

// Writes a file so that it is either there whole or not changed at all: the bytes go to a
// temporary file beside it, every write and the close are checked, and only then is the
// temporary renamed over the target. A full disk or a read-only folder leaves the target as it
// was (absent or its old content) and no temporary behind. Not copyable; a writer that goes
// without Commit() removes its temporary.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // False once any write has failed; later writes are ignored.
    bool Write(const void* data, std::size_t size);
    // Closes the temporary and moves it into place; false when anything failed (see Error()).
    bool Commit();
    // As Commit, but never over an existing file: the target, else the first free one of its name
    // with "-2", "-3"... before its extension; `placed` is where it went.
    bool CommitWithoutReplacing(std::filesystem::path& placed);
    // What went wrong first, with the system's reason; empty while all is well.
    const std::string& Error() const { return m_Error; }

private:
    void Fail(const std::string& what);
    void Discard();
    bool Close();

    std::filesystem::path m_Target;
    std::string m_Temporary;
    int m_Descriptor = -1;
    std::string m_Error;
};

} // namespace Engine
