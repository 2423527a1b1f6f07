#pragma once

#include "content/PageContext.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Corvane::Quintara::Screen::Results {
class MenuScreenResultsTipPopup;
}

namespace Corvane::Quintara::Content {

// The popup of a result list page's tips ("TipPopup"), over the whole page: a shade that dims the
// page (a tap on it closes the popup too), and a card with the tip's "Title", its text
// ("Description") in a column that scrolls ("Scroll/Viewport/Content") and a "Close" button. Its
// own animator fades and lifts it in on "In" and lets it sink away on "Out"; while it is away it
// lets every tap through to the page.
class ResultsTipPopup {
public:
    static Screen::Results::MenuScreenResultsTipPopup& Build(PageContext& context, Engine::GameObject& page,
                                                             std::string closeLabel);
};

} // namespace Corvane::Quintara::Content
