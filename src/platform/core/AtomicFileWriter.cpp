#include "platform/core/AtomicFileWriter.h"

#include "platform/core/Toolchain.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace Engine {

namespace {

constexpr mode_t FileMode = 0644;
constexpr int MaxAttempts = 100;
// The temporary's name starts with this much of the target's at most, so that its additions keep
// it inside a file system's limit of 255 bytes whatever the target's length.
constexpr std::size_t MaxNameStart = 200;

} // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : m_Target(std::move(target)) {
    // A name of its own beside the target (same folder, so the rename never crosses file systems),
    // created exclusively; the mode passes through the user's umask as for any file they make.
    const std::string stem = (m_Target.has_parent_path() ? m_Target.parent_path() : ".").string() + "/." +
                             m_Target.filename().string().substr(0, MaxNameStart) + "." +
                             std::to_string(::getpid());
    for (int attempt = 0; attempt < MaxAttempts && m_Descriptor < 0; ++attempt) {
        m_Temporary = stem + "." + std::to_string(attempt) + ".tmp";
        m_Descriptor = ::open(m_Temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FileMode);
        if (m_Descriptor < 0 && errno != EEXIST)
            break;
    }
    if (m_Descriptor < 0) {
        Fail("cannot create " + m_Temporary);
        m_Temporary.clear();
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

void AtomicFileWriter::Fail(const std::string& what) {
    if (m_Error.empty())
        m_Error = what + ": " + std::strerror(errno);
}

void AtomicFileWriter::Discard() {
    if (m_Descriptor >= 0)
        ::close(m_Descriptor);
    m_Descriptor = -1;
    if (!m_Temporary.empty())
        ::unlink(m_Temporary.c_str());
    m_Temporary.clear();
}

bool AtomicFileWriter::Write(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (m_Error.empty() && size > 0) {
        const ssize_t written = ::write(m_Descriptor, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            Fail("cannot write");
            break;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return m_Error.empty();
}

bool AtomicFileWriter::Close() {
    if (m_Error.empty() && m_Descriptor >= 0) {
        const int closed = ::close(m_Descriptor);
        m_Descriptor = -1; // released even when the close reports a failure
        if (closed != 0)
            Fail("cannot finish writing");
    }
    return m_Error.empty();
}

bool AtomicFileWriter::CommitWithoutReplacing(std::filesystem::path& placed) {
    for (int attempt = 1; Close() && attempt <= MaxAttempts; ++attempt) {
        placed = m_Target;
        if (attempt > 1)
            placed.replace_filename(m_Target.stem().string() + "-" + std::to_string(attempt) +
                                    m_Target.extension().string());
        if (RenameWithoutReplacing(m_Temporary.c_str(), placed.c_str()) == 0) {
            m_Temporary.clear();
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    Fail("cannot move the written file into place");
    Discard();
    return false;
}

bool AtomicFileWriter::Commit() {
    Close();
    if (m_Error.empty() && std::rename(m_Temporary.c_str(), m_Target.c_str()) != 0)
        Fail("cannot move the written file into place");
    if (m_Error.empty())
        m_Temporary.clear();
    Discard();
    return m_Error.empty();
}

} // namespace Engine
