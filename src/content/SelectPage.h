#pragma once

#include "content/PageTable.h"

namespace Corvane::Quintara::Content {

// The selection page: the instruction line, the pentagon preview with the counter on its centre
// and, below it, the scrolling list of the stressors offered in this assessment, one toggle entry
// each. The page is laid out on the reference canvas from the top, so the header, the preview and
// the start of the list keep their places on any phone.
class SelectPage {
public:
    // How many stressors one assessment offers (fewer when the catalogue is shorter).
    static constexpr std::size_t ListLength = 12;

    static Screen::MenuScreen& Build(PageContext& context, Engine::GameObject& page, const PageRow& row);
    // Hands the page its next button, which it keeps locked until the maximum is chosen.
    static void Finish(Screen::MenuScreen& screen, Engine::GameObject& page);
};

} // namespace Corvane::Quintara::Content
