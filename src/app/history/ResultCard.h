#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/PicturePainter.h"
#include "platform/ui/widgets/Text.h"
#include "ui/UIPolygon.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace Corvane::Quintara::History {

// The picture of a result that the person may send to someone they trust: the app's name, the
// date, the pentagon of the weights beside the pentagon of the influence, the chart in words and
// the line that it is no diagnosis, on a card of Width x Height pixels. The card is a canvas of
// its own, always laid out but never drawn on the screen (its group's alpha is 0); writing it
// fills it from the current selection and paints it away from the screen.
class ResultCard : public Engine::Behaviour {
public:
    static constexpr int Width = 1080;
    static constexpr int Height = 1350;
    static constexpr std::size_t Corners = 5;

    struct Chart {
        Engine::Handle<UI::UIPolygon> fill;
        Engine::Handle<UI::UIPolygon> outline;
        std::array<Engine::Handle<Engine::Text>, Corners> labels;
    };

    // Authored: the card's canvas and group, its background, date line, summary text (with the
    // summary's line pattern), and its two charts.
    void SetCanvas(Engine::Handle<Engine::Canvas> canvas, Engine::Handle<Engine::CanvasGroup> group) {
        m_Canvas = canvas;
        m_Group = group;
    }
    void SetBackground(Engine::Color background) { m_Background = background; }
    void SetDate(Engine::Handle<Engine::Text> date) { m_Date = date; }
    void SetSummary(Engine::Handle<Engine::Text> summary, std::string linePattern) {
        m_Summary = summary;
        m_LinePattern = std::move(linePattern);
    }
    void SetCharts(Chart weight, Chart influence) {
        m_Weight = std::move(weight);
        m_Influence = std::move(influence);
    }

    // Paints the current result into `file` as a PNG; the file written, or none (logged).
    std::optional<std::filesystem::path> Write(const std::filesystem::path& file,
                                               Engine::PicturePainter::Placement placement);

private:
    void Fill();

    Engine::Handle<Engine::Canvas> m_Canvas;
    Engine::Handle<Engine::CanvasGroup> m_Group;
    Engine::Color m_Background;
    Engine::Handle<Engine::Text> m_Date;
    Engine::Handle<Engine::Text> m_Summary;
    std::string m_LinePattern;
    Chart m_Weight;
    Chart m_Influence;
};

} // namespace Corvane::Quintara::History
