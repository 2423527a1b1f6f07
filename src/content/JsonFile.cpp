/*
 * Reads a JSON file and hands out values whose presence and type have been checked. Read loads the
 * text and Parse turns it into a root object; the typed getters then go through Member and add
 * their own test. Callers pass the dotted path of the object they are in, so that a ContentError
 * can name the exact field. Object and Array return references into the JSON passed to them, which
 * must outlive their use.
 */
#include "content/JsonFile.h"

#include "content/ContentError.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Corvane::Quintara::Content {

JsonFile JsonFile::Read(const std::filesystem::path& path) {
    // A folder opens as a stream that reads nothing, which would pass for an empty file.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        throw ContentError(path.string() + ": is a folder, not a file");
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw ContentError(path.string() + ": cannot be opened");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), path.string());
}

JsonFile JsonFile::Parse(std::string_view text, std::string name) {
    // The last argument turns off the library's exceptions, so bad text comes back as a discarded
    // value and is reported as a ContentError like the other failures.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded())
        throw ContentError(name + ": is not valid JSON");
    if (!root.is_object())
        throw ContentError(name + ": must hold a JSON object at the top");
    return JsonFile(std::move(name), std::move(root));
}

std::string JsonFile::Join(std::string_view where, std::string_view key) {
    // At the top there is no path yet, so "theme" stays "theme"; below it, "theme" and "font" give
    // "theme.font".
    if (where.empty())
        return std::string(key);
    return std::string(where) + "." + std::string(key);
}

void JsonFile::Fail(std::string_view where, std::string_view problem) const {
    // This always throws, and the getters rely on it: Member dereferences its iterator straight
    // after the check.
    throw ContentError(m_Name + ": " + (where.empty() ? std::string("(top)") : std::string(where)) + ": " +
                       std::string(problem));
}

const nlohmann::json& JsonFile::Member(const nlohmann::json& object, std::string_view key,
                                       std::string_view where) const {
    // Tested before the lookup because find on a non-object also ends at end(), which would blame
    // a missing key instead of the wrong type.
    if (!object.is_object())
        Fail(where, "must be an object");
    const auto found = object.find(key);
    if (found == object.end())
        Fail(Join(where, key), "is missing");
    return *found;
}

const nlohmann::json& JsonFile::Object(const nlohmann::json& object, std::string_view key,
                                       std::string_view where) const {
    const nlohmann::json& value = Member(object, key, where);
    if (!value.is_object())
        Fail(Join(where, key), "must be an object");
    return value;
}

const nlohmann::json& JsonFile::Array(const nlohmann::json& object, std::string_view key,
                                      std::string_view where) const {
    const nlohmann::json& value = Member(object, key, where);
    if (!value.is_array())
        Fail(Join(where, key), "must be an array");
    return value;
}

std::string JsonFile::String(const nlohmann::json& object, std::string_view key,
                             std::string_view where) const {
    const nlohmann::json& value = Member(object, key, where);
    if (!value.is_string())
        Fail(Join(where, key), "must be a string");
    return value.get<std::string>();
}

std::string JsonFile::Text(const nlohmann::json& object, std::string_view key, std::string_view where) const {
    std::string value = String(object, key, where);
    // Only zero length is refused; a text of blanks passes.
    if (value.empty())
        Fail(Join(where, key), "must not be empty");
    return value;
}

float JsonFile::Number(const nlohmann::json& object, std::string_view key, std::string_view where) const {
    const nlohmann::json& value = Member(object, key, where);
    if (!value.is_number())
        Fail(Join(where, key), "must be a number");
    // Checked in double: a number beyond a float's range has no float to convert to.
    const auto number = value.get<double>();
    // Written as a negated <= so that a NaN would fail too. For example, 1e39 fits a double but
    // exceeds the largest float, about 3.4e38, and is refused.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        Fail(Join(where, key), "is out of range");
    return static_cast<float>(number);
}

} // namespace Corvane::Quintara::Content
