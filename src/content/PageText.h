#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Quintara::Content {

// The authored words of one page: its title, an optional lead line, sections of running text
// (a section's heading may be empty), the labels of its controls by control name ("Next") and
// the words of the page's own widgets by name ("ScaleTop").
struct PageText {
    struct Section {
        std::string heading;
        std::string body;
    };

    std::string title;
    std::string lead;
    std::vector<Section> sections;
    std::map<std::string, std::string, std::less<>> controls;
    std::map<std::string, std::string, std::less<>> labels;
};

} // namespace Corvane::Quintara::Content
