#pragma once

#include "content/PageTable.h"

namespace Corvane::Quintara::Content {

// The pentagon assembly: under the lead line the board with its five corners (hidden until their
// keyword lands) and, below it, the five chosen keywords as a column of chips that fly onto the
// corners one by one with the authored timing. It has no controls: it moves on by itself.
class PentagonPage {
public:
    static Screen::MenuScreen& Build(PageContext& context, Engine::GameObject& page, const PageRow& row);
};

} // namespace Corvane::Quintara::Content
