/*
 * Keeps preferences in a map that is filled from a JSON file at construction and written back only
 * by Save. Set and DeleteKey change memory alone, so their effect is lost without a later Save.
 * Load skips entries it cannot represent and keeps the others, while Save reports any failing step
 * through one helper that logs and returns false.
 */
#include "platform/device/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/device/XdgFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace Engine {
namespace {

// Writes all of text to fd, retrying short writes.
bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, so a write that makes no progress cannot loop forever.
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_File(std::move(file)) {
    Load();
}

std::optional<std::filesystem::path> PreferenceStore::DefaultFile() {
    if (auto folder = XdgFolder::Config())
        return *folder / "quintara" / "preferences.json";
    return std::nullopt;
}

// Replacing a value may also change its kind, since the whole variant is assigned.
void PreferenceStore::Set(std::string_view key, Value value) {
    if (const auto found = m_Values.find(key); found != m_Values.end())
        found->second = std::move(value);
    else
        m_Values.emplace(std::string(key), std::move(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (const auto found = m_Values.find(key); found != m_Values.end())
        m_Values.erase(found);
}

void PreferenceStore::Load() {
    std::error_code error;
    if (m_File.empty() || !std::filesystem::exists(m_File, error))
        return;
    std::ifstream in(m_File, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off; broken text yields a discarded value, tested below.
    const nlohmann::json saved = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || saved.is_discarded() || !saved.is_object()) {
        Log::Error("Preferences file " + m_File.string() + " is unreadable; starting with no preferences");
        return;
    }
    for (const auto& [key, value] : saved.items()) {
        // The range is checked at 64 bits before narrowing: 3000000000 does not fit an int,
        // matches no later branch and is skipped with a log line.
        if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
            value.get<std::int64_t>() <= std::numeric_limits<int>::max())
            m_Values.emplace(key, value.get<int>());
        else if (value.is_number_float())
            m_Values.emplace(key, value.get<float>());
        else if (value.is_string())
            m_Values.emplace(key, value.get<std::string>());
        else
            Log::Error("Preference '" + key + "' in " + m_File.string() + " has no readable value; skipped");
    }
}

bool PreferenceStore::Save() const {
    nlohmann::json saved = nlohmann::json::object();
    // Each value is stored under its own JSON type, which is how Load tells the kinds apart; a
    // float of 1 is written as 1.0 and comes back as a float.
    for (const auto& entry : m_Values) // clang 14 cannot capture a structured binding in a lambda
        std::visit([&](const auto& v) { saved[entry.first] = v; }, entry.second);
    const std::string text = saved.dump(2) + "\n";

    const auto fail = [&](const std::string& what) {
        Log::Error("Preferences could not be saved to " + m_File.string() + ": " + what);
        return false;
    };
    // A store without a file works in memory, but saving it fails.
    if (m_File.empty())
        return fail("no preferences file");
    std::error_code error;
    std::filesystem::create_directories(m_File.parent_path(), error);
    if (error)
        return fail(error.message());

    // mkstemp replaces the six X's in place, so the string must be writable and afterwards holds
    // the real name. The file it creates is readable and writable by its owner only.
    std::string temporary = (m_File.parent_path() / (m_File.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return fail(std::strerror(errno));
    // fsync comes before the rename, so that the new name does not point to data that has not
    // reached the disk.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Kept now because close may overwrite errno.
    const int writeErrno = errno;
    ::close(fd);
    if (!written || std::rename(temporary.c_str(), m_File.c_str()) != 0) {
        // When writing succeeded, the rename failed and errno is its own; it is read before remove
        // can change it.
        const std::string reason = std::strerror(written ? errno : writeErrno);
        std::filesystem::remove(temporary, error);
        return fail(reason);
    }
    return true;
}

} // namespace Engine
