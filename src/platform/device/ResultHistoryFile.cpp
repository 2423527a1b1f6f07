/*
 * Loads, merges and rewrites kept results in one file, with a lock on its folder around the work.
 * Keep and Forget follow one path: lock, ReadLocked, a new list from ResultHistoryFormat, then
 * WriteLocked if the list changed. Load stops after the reading. The lock is a local object, so it
 * is held until the method returns and covers the reading and the writing as one step. An empty
 * path means there is no place to keep anything, and the public methods check for it first.
 */
#include "platform/device/ResultHistoryFile.h"

#include "platform/core/AtomicFileWriter.h"
#include "platform/core/Log.h"
#include "platform/core/Toolchain.h"
#include "platform/device/ResultHistoryFormat.h"
#include "platform/device/XdgFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

// The whole file, read up to one byte past the format's cap so that an oversized file shows as
// such without being read whole. Missing: empty and no error.
bool ReadCapped(const std::filesystem::path& file, std::string& text, bool& missing) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    missing = fd < 0 && errno == ENOENT;
    if (fd < 0)
        return missing;
    text.clear();
    char buffer[16384];
    // A text of exactly MaxBytes goes round once more, to tell a file that ends there from a
    // longer one. With full reads, 64 of them make 1048576 bytes and the 65th shows the excess.
    while (text.size() <= ResultHistoryFormat::MaxBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            // Zero is the end of the file, so the text is complete; a negative count is a read
            // error.
            return n == 0;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Reached with more than MaxBytes read. It still counts as read, so that Parse refuses it by
    // size and the file is set aside like other damaged ones.
    return true;
}

} // namespace

// Holds flock() on the file's folder: a lock on the file itself would not survive the rename
// that replaces it, and a lock file beside it would outlive a Clear.
class ResultHistoryFile::FolderLock {
public:
    enum class Missing { Create, Leave };

    FolderLock(const std::filesystem::path& folder, Missing missing) {
        std::error_code error;
        // Only Keep creates the folder. A failure to create it is not looked at here, because the
        // open below then fails and is logged.
        if (missing == Missing::Create)
            std::filesystem::create_directories(folder, error);
        else if (!std::filesystem::is_directory(folder, error))
            return; // nothing kept there, and nothing to lock
        m_Descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // Waits until the other holder lets go, and asks again when a signal interrupts the wait.
        // Another open of the same folder counts as another holder, even in this process, so a
        // method that holds the lock must not call Load, Keep, Forget or Clear: it would wait for
        // itself.
        while (m_Descriptor >= 0 && ::flock(m_Descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (m_Descriptor < 0)
            Log::Error(
                fmt::format("Kept results: cannot open {}: {}", folder.string(), std::strerror(errno)));
    }
    ~FolderLock() {
        if (m_Descriptor >= 0)
            ::close(m_Descriptor); // releases the lock
    }
    // A copy would close the same descriptor twice and release the lock early.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return m_Descriptor >= 0; }

private:
    int m_Descriptor = -1;
};

ResultHistoryFile::ResultHistoryFile(std::filesystem::path file) : m_File(std::move(file)) {}

std::optional<std::filesystem::path> ResultHistoryFile::DefaultFile() {
    if (auto folder = XdgFolder::Data())
        return *folder / "quintara" / "results.json";
    return std::nullopt;
}

std::vector<SavedResult> ResultHistoryFile::Load() {
    if (m_File.empty())
        return {};
    // Reading needs the exclusive lock too, since ReadLocked may rename a damaged file.
    const FolderLock lock(m_File.parent_path(), FolderLock::Missing::Leave);
    return lock.Held() ? ReadLocked() : std::vector<SavedResult>{};
}

std::vector<SavedResult> ResultHistoryFile::ReadLocked() {
    std::string text;
    bool missing = false;
    if (!ReadCapped(m_File, text, missing)) {
        Log::Error(fmt::format("Kept results: cannot read {}: {}", m_File.string(), std::strerror(errno)));
        return {};
    }
    // Missing is the normal state before the first Keep. A file that exists but is empty goes on
    // to Parse, which refuses it as no JSON object.
    if (missing)
        return {};
    auto read = ResultHistoryFormat::Parse(text);
    if (!read.Ok()) {
        SetAside(read.Error());
        return {};
    }
    return read.Value();
}

void ResultHistoryFile::SetAside(const std::string& why) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    // Two files set aside in the same second need different names:
    // results.json.unreadable-20261112T183005Z, then the same with -1, up to -99.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path aside =
            m_File.string() + ".unreadable-" + stamp + (attempt ? "-" + std::to_string(attempt) : "");
        if (RenameWithoutReplacing(m_File.c_str(), aside.c_str()) == 0) {
            Log::Error(
                fmt::format("Kept results in {} are unreadable ({}); kept aside as {}, starting with none",
                            m_File.string(), why, aside.string()));
            return;
        }
        // Only a taken name is worth another try; other errors would meet the next name as well.
        if (errno != EEXIST)
            break;
    }
    Log::Error(fmt::format("Kept results in {} are unreadable ({}) and could not be set aside: {}; starting "
                           "with none",
                           m_File.string(), why, std::strerror(errno)));
}

bool ResultHistoryFile::WriteLocked(const std::vector<SavedResult>& results) {
    const std::string text = ResultHistoryFormat::Write(results);
    AtomicFileWriter writer(m_File);
    if (writer.Write(text.data(), text.size()) && writer.Commit())
        return true;
    Log::Error(fmt::format("Kept results could not be written to {}: {}", m_File.string(), writer.Error()));
    return false;
}

std::vector<SavedResult> ResultHistoryFile::Keep(const SavedResult& result) {
    if (m_File.empty()) {
        Log::Error("Kept results: no folder to keep them in (neither XDG_DATA_HOME nor HOME)");
        return {};
    }
    const FolderLock lock(m_File.parent_path(), FolderLock::Missing::Create);
    if (!lock.Held())
        return {};
    std::vector<SavedResult> before = ReadLocked();
    std::vector<SavedResult> after = ResultHistoryFormat::WithResult(before, result);
    // An unchanged list skips the write and a failed write answers the old list, so the caller
    // sees what the file holds. When 500 are kept and the new result is older than them all,
    // WithResult drops it again and nothing is written.
    return after == before || WriteLocked(after) ? after : before;
}

std::vector<SavedResult> ResultHistoryFile::Forget(const SavedResult& result) {
    if (m_File.empty())
        return {};
    const FolderLock lock(m_File.parent_path(), FolderLock::Missing::Leave);
    if (!lock.Held())
        return {};
    std::vector<SavedResult> before = ReadLocked();
    std::vector<SavedResult> after = ResultHistoryFormat::WithoutResult(before, result);
    return after == before || WriteLocked(after) ? after : before;
}

bool ResultHistoryFile::Clear() {
    if (m_File.empty())
        return true;
    const FolderLock lock(m_File.parent_path(), FolderLock::Missing::Leave);
    // A file that is already gone counts as cleared, and so does a missing folder, for which
    // unlink also reports ENOENT.
    if (::unlink(m_File.c_str()) == 0 || errno == ENOENT)
        return true;
    Log::Error(fmt::format("Kept results: cannot remove {}: {}", m_File.string(), std::strerror(errno)));
    return false;
}

} // namespace Engine
