#pragma once

#include "content/PageTable.h"

#include <string_view>
#include <vector>

namespace Corvane::Quintara::Content {

// The circles page: in a column that scrolls, the lead, one card per stressor category ("Tabs/
// INTERNO" ...) with its name, a line on what it means and the container its chosen stressors go
// to ("Grid"), then the hidden holding container of the five stressor chips ("Stressors") and the
// band for the page's banner.
class ResultsCirculosPage {
public:
    static Screen::MenuScreen& Build(PageContext& context, Engine::GameObject& page, const PageRow& row);

    // The words under the page's "labels" in texts.json: each category's name and its line.
    static std::vector<std::string_view> Labels();
    static std::vector<ObjectRow> Objects();
};

} // namespace Corvane::Quintara::Content
