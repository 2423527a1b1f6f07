#pragma once

#include "content/PageTable.h"

#include <string_view>
#include <vector>

namespace Corvane::Quintara::Content {

// The pages that are read: the intro (with the brand picture), the how-to and the closing page.
// Each shows its lead and sections in a column that scrolls between the header and the footer.
class ReadingPage {
public:
    static Screen::MenuScreen& Intro(PageContext& context, Engine::GameObject& page, const PageRow& row);
    // The words of the intro's text size choice.
    static std::vector<std::string_view> IntroLabels();
    static Screen::MenuScreen& HowToPlay(PageContext& context, Engine::GameObject& page, const PageRow& row);
    static Screen::MenuScreen& Ads(PageContext& context, Engine::GameObject& page, const PageRow& row);
};

} // namespace Corvane::Quintara::Content
