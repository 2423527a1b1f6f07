/*
 * Turns the parsed texts file into one PageText per screen and answers lookups by page and word.
 * Loading checks the form of what is present and copies it into strings, so the JSON can be
 * dropped afterwards. Whether a page or word exists at all is found out only when it is asked for,
 * and a missing one throws a ContentError naming the file and the field.
 */
#include "content/PageTexts.h"

#include "content/ContentError.h"
#include "content/JsonFile.h"

namespace Corvane::Quintara::Content {

namespace {

// A group of named words ("controls", "labels"), each one a text that must not be empty.
std::map<std::string, std::string, std::less<>> ReadWords(const JsonFile& file, const nlohmann::json& page,
                                                          std::string_view group, const std::string& where) {
    std::map<std::string, std::string, std::less<>> words;
    // A page may leave the group out, which gives an empty map; asking for one of its words later
    // is what fails.
    if (!page.contains(group))
        return words;
    const std::string at = JsonFile::Join(where, group);
    const nlohmann::json& object = file.Object(page, group, where);
    for (const auto& [name, word] : object.items())
        words.emplace(name, file.Text(object, name, at));
    return words;
}

PageText ReadPage(const JsonFile& file, const nlohmann::json& page, const std::string& where) {
    PageText text;
    text.title = file.Text(page, "title", where);
    // The lead is read with String and not Text, so an authored empty lead is accepted and ends up
    // the same as one left out.
    if (page.contains("lead"))
        text.lead = file.String(page, "lead", where);
    if (page.contains("sections")) {
        const nlohmann::json& sections = file.Array(page, "sections", where);
        for (std::size_t index = 0; index < sections.size(); ++index) {
            // Carries the index into error messages, so the body of the second section on Intro is
            // reported under pages.Intro.sections[1].
            const std::string at = where + ".sections[" + std::to_string(index) + "]";
            const nlohmann::json& section = sections[index];
            std::string heading =
                section.contains("heading") ? file.String(section, "heading", at) : std::string();
            text.sections.push_back({std::move(heading), file.Text(section, "body", at)});
        }
    }
    text.controls = ReadWords(file, page, "controls", where);
    text.labels = ReadWords(file, page, "labels", where);
    return text;
}

} // namespace

PageTexts PageTexts::Load(const std::filesystem::path& file) {
    // The JsonFile is a temporary that is gone when this returns, so FromJson must keep no
    // reference into it.
    return FromJson(JsonFile::Read(file));
}

PageTexts PageTexts::FromJson(const JsonFile& file) {
    PageTexts texts;
    texts.m_FileName = file.Name();
    for (const auto& [name, page] : file.Object(file.Root(), "pages", "").items()) {
        const std::string where = JsonFile::Join("pages", name);
        // Checked before ReadPage so that the message names the page itself and not a field
        // missing from it.
        if (!page.is_object())
            file.Fail(where, "must be an object");
        texts.m_Pages.emplace(name, ReadPage(file, page, where));
    }
    return texts;
}

// The map compares with std::less<>, so the view is looked up without building a string. The
// reference points into this object and must not outlive it.
const PageText& PageTexts::Page(std::string_view name) const {
    const auto found = m_Pages.find(name);
    if (found == m_Pages.end())
        throw ContentError(m_FileName + ": pages." + std::string(name) + ": is missing");
    return found->second;
}

const std::string& PageTexts::ControlLabel(std::string_view page, std::string_view control) const {
    return Word(page, &PageText::controls, "controls", control);
}

const std::string& PageTexts::Label(std::string_view page, std::string_view label) const {
    return Word(page, &PageText::labels, "labels", label);
}

// The member pointer picks the map to search, while groupName serves only the message, so callers
// must pass a matching pair. Page runs first, so an unknown page is reported as such and not as a
// missing word.
const std::string& PageTexts::Word(std::string_view page, const Words PageText::*group,
                                   std::string_view groupName, std::string_view key) const {
    const Words& words = Page(page).*group;
    const auto found = words.find(key);
    if (found == words.end())
        throw ContentError(m_FileName + ": pages." + std::string(page) + "." + std::string(groupName) + "." +
                           std::string(key) + ": is missing");
    return found->second;
}

} // namespace Corvane::Quintara::Content
