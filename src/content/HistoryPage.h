#pragma once

#include "app/history/ComparisonWords.h"
#include "app/history/HistoryLink.h"
#include "content/PageTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Quintara::Content {

// The page of kept results (MenuScreenHistory), after the closing page in the flow: in a column
// that scrolls, the number kept, the chart of mean weight and influence over time, the rows of a
// page of results, the way to older and newer ones, the limit of what is kept and "delete"; the
// question before deleting lies over the whole page. Its words, and those of keeping, comparing
// and sharing on the other pages, are the History page's labels in texts.json.
class HistoryPage {
public:
    static constexpr std::string_view Name = "History";
    static constexpr int RowsShown = 10;

    static Screen::MenuScreen& Build(PageContext& context, Engine::GameObject& page, const PageRow& row);
    // Once the footer exists: the question goes in front of it.
    static void Finish(Screen::MenuScreen& screen, Engine::GameObject& page);

    // The history page's index in the flow.
    static int ScreenIndex();
    // A word of the History page's labels.
    static const std::string& Word(const PageContext& context, std::string_view key);
    static History::ComparisonWords ComparisonWords(const PageContext& context);
    // "Ver resultados guardados", the button `HistoryLink` at the end of a page's column: a way to
    // this page, shown only while something is kept (so that it takes no room otherwise). Its
    // HistoryLink sits on the page, which is active whenever the button could be.
    static History::HistoryLink& Link(PageContext& context, Engine::GameObject& page,
                                      Engine::Transform& column);

    static std::vector<std::string_view> Labels();
    static std::vector<ObjectRow> Objects();
};

} // namespace Corvane::Quintara::Content
