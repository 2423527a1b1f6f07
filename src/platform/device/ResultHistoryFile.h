#pragma once

#include "platform/device/ResultHistoryStore.h"

#include <filesystem>
#include <optional>

namespace Engine {

// Kept results in one file on the desktop, in ResultHistoryFormat. Each change re-reads the file
// and merges what it finds under an exclusive lock on the folder, then writes the file whole to a
// temporary beside it and renames it into place, so two windows keeping results at once lose
// none and a crash leaves the old file whole. A file that cannot be read (damaged, cut short,
// hostile, of a later version) is renamed aside to NAME.unreadable-TIME (never over another
// file), logged, and reads as no results.
class ResultHistoryFile final : public ResultHistoryStore {
public:
    explicit ResultHistoryFile(std::filesystem::path file);

    // $XDG_DATA_HOME/quintara/results.json, else ~/.local/share/quintara/results.json; none when
    // neither variable gives an absolute folder.
    static std::optional<std::filesystem::path> DefaultFile();

    std::vector<SavedResult> Load() override;
    std::vector<SavedResult> Keep(const SavedResult& result) override;
    std::vector<SavedResult> Forget(const SavedResult& result) override;
    bool Clear() override;

private:
    class FolderLock;

    // What the file holds now (the caller holds the lock); an unreadable file is set aside.
    std::vector<SavedResult> ReadLocked();
    bool WriteLocked(const std::vector<SavedResult>& results);
    void SetAside(const std::string& why);

    std::filesystem::path m_File;
};

} // namespace Engine
