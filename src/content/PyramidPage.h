#pragma once

#include "content/PageTable.h"

#include <string_view>

namespace Corvane::Quintara::Content {

// The two rating pages: the instruction under the title, the pyramid picture (the drop target,
// hit only where it is drawn), the words at the bottom and the top of its scale, a tray of five
// pins with their keywords, and the tutorial overlay, a hand that drags a pin onto the pyramid
// for as long as no pin is placed. A transparent backdrop behind everything takes the taps that
// land beside the widgets, so that a tap anywhere lets a pin chosen for placing by tap go.
class PyramidPage {
public:
    // The tag of the pyramid picture, which the pins look for under the pointer when dropped.
    static constexpr std::string_view DropTag = "PyramidTarget";
    // One pin for each stressor the selection page lets the user choose.
    static constexpr int PinCount = 5;

    static Screen::MenuScreen& Stress(PageContext& context, Engine::GameObject& page, const PageRow& row);
    static Screen::MenuScreen& Reduce(PageContext& context, Engine::GameObject& page, const PageRow& row);
    // Hands the page its footer's next button, which the page keeps locked until every pin is placed.
    static void HandNextButton(Screen::MenuScreen& screen, Engine::GameObject& page);
};

} // namespace Corvane::Quintara::Content
