#include "content/PageTexts.h"

#include "content/ContentError.h"
#include "content/JsonFile.h"

namespace Corvane::Quintara::Content {

namespace {

PageText ReadPage(const JsonFile& file, const nlohmann::json& page, const std::string& where) {
    PageText text;
    text.title = file.Text(page, "title", where);
    if (page.contains("lead"))
        text.lead = file.String(page, "lead", where);
    if (page.contains("sections")) {
        const nlohmann::json& sections = file.Array(page, "sections", where);
        for (std::size_t index = 0; index < sections.size(); ++index) {
            const std::string at = where + ".sections[" + std::to_string(index) + "]";
            const nlohmann::json& section = sections[index];
            std::string heading =
                section.contains("heading") ? file.String(section, "heading", at) : std::string();
            text.sections.push_back({std::move(heading), file.Text(section, "body", at)});
        }
    }
    if (page.contains("controls")) {
        const std::string at = JsonFile::Join(where, "controls");
        for (const auto& [control, label] : file.Object(page, "controls", where).items())
            text.controls.emplace(control, file.Text(page["controls"], control, at));
    }
    return text;
}

} // namespace

PageTexts PageTexts::Load(const std::filesystem::path& file) {
    return FromJson(JsonFile::Read(file));
}

PageTexts PageTexts::FromJson(const JsonFile& file) {
    PageTexts texts;
    texts.m_FileName = file.Name();
    for (const auto& [name, page] : file.Object(file.Root(), "pages", "").items()) {
        const std::string where = JsonFile::Join("pages", name);
        if (!page.is_object())
            file.Fail(where, "must be an object");
        texts.m_Pages.emplace(name, ReadPage(file, page, where));
    }
    return texts;
}

const PageText& PageTexts::Page(std::string_view name) const {
    const auto found = m_Pages.find(name);
    if (found == m_Pages.end())
        throw ContentError(m_FileName + ": pages." + std::string(name) + ": is missing");
    return found->second;
}

const std::string& PageTexts::ControlLabel(std::string_view page, std::string_view control) const {
    const PageText& text = Page(page);
    const auto found = text.controls.find(control);
    if (found == text.controls.end())
        throw ContentError(m_FileName + ": pages." + std::string(page) + ".controls." + std::string(control) +
                           ": is missing");
    return found->second;
}

} // namespace Corvane::Quintara::Content
