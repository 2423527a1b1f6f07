#pragma once

#include "content/PageTable.h"

#include <string_view>
#include <vector>

namespace Corvane::Quintara::Content {

// The two result list pages, MAIS (the stressors the person can influence) and MENOS (those they
// can hardly influence), built alike in a column that scrolls: the lead, the pentagon chart with
// its caption, the list label, the chart in words, the two comments, the tips and, last, the band
// where the page's banner goes. The tips' popup lies over the whole page, footer included.
class ResultsListPage {
public:
    static Screen::MenuScreen& Mais(PageContext& context, Engine::GameObject& page, const PageRow& row);
    static Screen::MenuScreen& Menos(PageContext& context, Engine::GameObject& page, const PageRow& row);
    // Once the footer exists: the popup goes in front of it, and MENOS takes its back control.
    static void FinishMais(Screen::MenuScreen& screen, Engine::GameObject& page);
    static void FinishMenos(Screen::MenuScreen& screen, Engine::GameObject& page);

    // The words under each list page's "labels" in texts.json; the tips are its sections.
    static std::vector<std::string_view> Labels();
    static std::vector<ObjectRow> Objects(bool withBack);
};

} // namespace Corvane::Quintara::Content
