#pragma once

#include "content/PageTable.h"

namespace Corvane::Quintara::Content {

// A page whose own widgets arrive with its feature: a plain MenuScreen with the lead under the
// title and an empty body between the lead and the footer.
class PlaceholderPage {
public:
    static Screen::MenuScreen& Build(PageContext& context, Engine::GameObject& page, const PageRow& row);
};

} // namespace Corvane::Quintara::Content
