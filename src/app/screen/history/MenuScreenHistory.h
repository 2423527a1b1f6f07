#pragma once

#include "app/screen/MenuScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Text.h"
#include "ui/UIPolygon.h"
#include "ui/UIPolyline.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Corvane::Quintara {
class MenuController;
}

namespace Corvane::Quintara::Screen {

// The page of kept results: a chart of the mean weight and mean influence of each kept result
// over time, then the results themselves, newest first, a page of rows at a time, each with its
// date and a small pentagon of its weights; and the deletion of them all, asked once. It returns
// to the page it was opened from.
class MenuScreenHistory : public MenuScreen {
public:
    // One row of the list: its object, its two lines and the two polygons of its pentagon.
    struct Row {
        Engine::Handle<Engine::GameObject> object;
        Engine::Handle<Engine::Text> date;
        Engine::Handle<Engine::Text> detail;
        Engine::Handle<UI::UIPolygon> fill;
        Engine::Handle<UI::UIPolygon> outline;
    };
    struct Words {
        std::string countOne;  // "1 resultado guardado"
        std::string countMany; // "{0} resultados guardados"
        std::string date;      // "{0} às {1}": the day, then the hour
        std::string detail;    // "{0}% ... {1}%": mean weight, mean influence
        std::string range;     // "{0} a {1} de {2}": the first and last row shown, of how many
        std::string span;      // "De {0} a {1}": the first and the last day on the chart
    };
    struct Widgets {
        Engine::Handle<Engine::RectTransform> content;
        Engine::Handle<Engine::GameObject> filled; // what shows only when something is kept
        Engine::Handle<Engine::GameObject> empty;  // what shows only when nothing is
        Engine::Handle<Engine::Text> count;
        Engine::Handle<UI::UIPolyline> weightLine;
        Engine::Handle<UI::UIPolyline> influenceLine;
        Engine::Handle<Engine::Text> span;
        Engine::Handle<Engine::Text> range;
        Engine::Handle<Engine::GameObject> newer;
        Engine::Handle<Engine::GameObject> older;
        Engine::Handle<Engine::GameObject> confirm;
    };

    // Authored: the controller it returns through, its widgets, rows and words.
    void SetController(Engine::Handle<MenuController> controller) { m_Controller = controller; }
    void SetWidgets(Widgets widgets) { m_Widgets = std::move(widgets); }
    void SetRows(std::vector<Row> rows) { m_Rows = std::move(rows); }
    void SetWords(Words words) { m_Words = std::move(words); }

    // The page it goes back to; the intro until another is given.
    void SetReturnScreen(int screen) { m_ReturnScreen = screen; }

    void Back();
    void ShowNewer();
    void ShowOlder();
    void AskDelete();
    void CancelDelete();
    // Removes every kept result and their file, then shows the empty page.
    void ConfirmDelete();

    // The next assessment keeps a result of its own.
    void Reset() override;

    // A time as the page shows it: the local day and hour in `pattern` ("12/11/2026", "18:30").
    static std::string DateText(const std::string& pattern, std::int64_t secondsSinceEpoch);

protected:
    void OnEnable() override;

private:
    void Refresh();
    void ShowChart();
    void ShowRows();

    Engine::Handle<MenuController> m_Controller;
    Widgets m_Widgets;
    std::vector<Row> m_Rows;
    Words m_Words;
    int m_ReturnScreen = 0;
    int m_First = 0; // of the newest-first list, the first row shown
};

} // namespace Corvane::Quintara::Screen
