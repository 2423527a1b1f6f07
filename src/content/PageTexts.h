#pragma once

#include "content/PageText.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Corvane::Quintara::Content {

class JsonFile;

// Every page's words, by screen name ("Intro", "HowToPlay"...), loaded from
// `{"pages": {"Intro": {"title", "lead", "sections": [{"heading", "body"}], "controls": {...},
// "words": {...}}}}`. "lead", "sections", "controls" and "words" may be left out; a title may not.
class PageTexts {
public:
    static PageTexts Load(const std::filesystem::path& file);
    static PageTexts FromJson(const JsonFile& file);

    bool HasPage(std::string_view name) const { return m_Pages.find(name) != m_Pages.end(); }
    // The page's words; a page the content does not author is a ContentError.
    const PageText& Page(std::string_view name) const;
    // The label of a control of a page; a missing page or label is a ContentError.
    const std::string& ControlLabel(std::string_view page, std::string_view control) const;
    // A named text of a page's own widgets; a missing page or text is a ContentError.
    const std::string& Word(std::string_view page, std::string_view key) const;

private:
    const std::string& Named(std::string_view page, std::string_view group,
                             const std::map<std::string, std::string, std::less<>>& texts,
                             std::string_view key) const;

    std::string m_FileName;
    std::map<std::string, PageText, std::less<>> m_Pages;
};

} // namespace Corvane::Quintara::Content
