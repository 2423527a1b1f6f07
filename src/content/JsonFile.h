#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Corvane::Quintara::Content {

// One parsed content file with typed, checked access to its fields. Every failure is a
// ContentError whose message reads "<file>: <field path>: <what is wrong>".
class JsonFile {
public:
    // Reads and parses the file; a missing file or malformed JSON is a ContentError.
    static JsonFile Read(const std::filesystem::path& path);
    // Parses text that came from `name` (a file name used in messages).
    static JsonFile Parse(std::string_view text, std::string name);

    const std::string& Name() const { return m_Name; }
    const nlohmann::json& Root() const { return m_Root; }

    // The member `key` of `object`, which must exist; `where` is the object's field path.
    const nlohmann::json& Member(const nlohmann::json& object, std::string_view key,
                                 std::string_view where) const;
    const nlohmann::json& Object(const nlohmann::json& object, std::string_view key,
                                 std::string_view where) const;
    const nlohmann::json& Array(const nlohmann::json& object, std::string_view key,
                                std::string_view where) const;
    std::string String(const nlohmann::json& object, std::string_view key, std::string_view where) const;
    // A string that must not be empty.
    std::string Text(const nlohmann::json& object, std::string_view key, std::string_view where) const;
    float Number(const nlohmann::json& object, std::string_view key, std::string_view where) const;

    [[noreturn]] void Fail(std::string_view where, std::string_view problem) const;

    static std::string Join(std::string_view where, std::string_view key);

private:
    JsonFile(std::string name, nlohmann::json root) : m_Name(std::move(name)), m_Root(std::move(root)) {}

    std::string m_Name;
    nlohmann::json m_Root;
};

} // namespace Corvane::Quintara::Content
