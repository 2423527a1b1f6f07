#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// Key-value preferences of whole numbers, floats and texts. Values live in memory; Save writes
// them all to one JSON file, atomically (a temporary file in the same folder, then a rename), so
// a crash mid-save leaves the previous file whole. A missing file loads as empty; a corrupt or
// unreadable one too, with an error line. A key holds one kind of value at a time, and reading it
// as another kind gives the default.
class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path file);

    // $XDG_CONFIG_HOME/quintara/preferences.json, else ~/.config/quintara/preferences.json; none
    // when neither variable gives an absolute folder.
    static std::optional<std::filesystem::path> DefaultFile();

    const std::filesystem::path& File() const { return m_File; }

    int GetInt(std::string_view key, int defaultValue = 0) const { return Get<int>(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const {
        return Get<float>(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string defaultValue = {}) const {
        return Get<std::string>(key, std::move(defaultValue));
    }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(std::string_view key) const { return m_Values.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll() { m_Values.clear(); }

    // True when the file was written; a failure is logged and the values stay in memory.
    bool Save() const;

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const auto found = m_Values.find(key);
        if (found == m_Values.end())
            return defaultValue;
        const T* value = std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }
    void Set(std::string_view key, Value value);
    void Load();

    std::filesystem::path m_File;
    std::map<std::string, Value, std::less<>> m_Values;
};

} // namespace Engine
