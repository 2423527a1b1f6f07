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
// "labels": {...}}}}`. "lead", "sections", "controls" and "labels" may be left out; a title may not.
class PageTexts {
public:
    static PageTexts Load(const std::filesystem::path& file);
    static PageTexts FromJson(const JsonFile& file);

    bool HasPage(std::string_view name) const { return m_Pages.find(name) != m_Pages.end(); }
    // The page's words; a page the content does not author is a ContentError.
    const PageText& Page(std::string_view name) const;
    // The label of a control of a page; a missing page or label is a ContentError.
    const std::string& ControlLabel(std::string_view page, std::string_view control) const;
    // A word of a page's own widgets; a missing page or label is a ContentError.
    const std::string& Label(std::string_view page, std::string_view label) const;

private:
    using Words = std::map<std::string, std::string, std::less<>>;
    const std::string& Word(std::string_view page, const Words PageText::*group, std::string_view groupName,
                            std::string_view key) const;

    std::string m_FileName;
    std::map<std::string, PageText, std::less<>> m_Pages;
};

} // namespace Corvane::Quintara::Content
