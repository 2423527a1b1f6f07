/*
 * Lays out the result card once, on a canvas of its own that stays invisible in the scene. Build
 * sets up the canvas, places the card's face and fills it from top to bottom with title, date, two
 * pentagon charts, summary and note. What depends on a result, such as the date, the summary and
 * the corner labels, starts out empty. The handles to these parts go to the ResultCard component,
 * which is added last, when all of them exist.
 */
#include "content/ResultCardCanvas.h"

#include "app/history/ResultCard.h"
#include "content/HistoryPage.h"
#include "content/PageTexts.h"
#include "content/PentagonFigure.h"
#include "content/ResultsChart.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/CanvasScaler.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

#include <cmath>

namespace Corvane::Quintara::Content {

namespace {

using History::ResultCard;
using Role = WidgetFactory::TextRole;

constexpr float Margin = 60.0f;
constexpr float ChartRadius = 170.0f;
// Measured down from the top of the card's face. The charts take up 330 to 850, and the summary's
// place is derived from both numbers, so it moves with them.
constexpr float ChartTop = 330.0f;
constexpr float ChartBlock = 520.0f;
constexpr float LabelWidth = 240.0f;
constexpr float LabelHeight = 44.0f;
constexpr int LabelFontSize = 24;
constexpr int SummaryFontSize = 32;
constexpr int NoteFontSize = 28;

// Above its corner for the upper three, below it for the two lower ones, centred on the corner:
// never out to the side, where it would run into the other chart.
Engine::Vector2 LabelCentre(Engine::Vector2 direction) {
    // Heights grow upwards from the figure's centre. For the direction (0, 1) the corner is at (0,
    // 170) and the label's centre at 170 + 33 = 203; with half a label being 22 high, 11 stay free
    // between corner and text.
    const Engine::Vector2 corner = direction * ChartRadius;
    return {corner.x, corner.y + std::copysign(LabelHeight * 0.75f, direction.y)};
}

// A text placed between two heights measured from the card's top.
Engine::Text& Line(PageContext& context, Engine::Transform& card, std::string name, std::string text,
                   Role role, float top, float bottom) {
    Engine::Text& line = context.ui.Paragraph(card, std::move(name), std::move(text), role);
    // Both anchors lie on the card's top edge, so the lower inset is negative to reach down into
    // the card. Top 50 and bottom 150 give a strip 100 high; bottom must be the larger number.
    line.GetRectTransform().Stretch({0.0f, 1.0f}, {1.0f, 1.0f}, {Margin, -bottom}, {Margin, top});
    return line;
}

ResultCard::Chart Chart(PageContext& context, Engine::Transform& card, std::string name, std::string caption,
                        float centreX, Engine::Color hue) {
    const Theme::Palette& palette = context.ui.GetTheme().palette;
    Engine::GameObject& chart = context.ui.Container(std::move(name), card);
    // Hung from the card's top left corner by the middle of its own top edge, so centreX is the
    // chart's middle. The width, 2 * (170 + 120) = 580, leaves room for half a label beyond the
    // radius on either side.
    chart.GetRectTransform()->Place({0.0f, 1.0f}, {0.5f, 1.0f},
                                    {2.0f * (ChartRadius + LabelWidth * 0.5f), ChartBlock},
                                    {centreX, -ChartTop});
    Engine::Text& title =
        context.ui.Paragraph(chart.GetTransform(), "Caption", std::move(caption), Role::Heading);
    title.GetRectTransform().Stretch({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -60.0f}, {0.0f, 0.0f});
    title.SetAlignment(Engine::TextAnchor::UpperCenter);
    title.SetColor(hue);
    Engine::GameObject& figure = context.ui.Container("Figure", chart.GetTransform());
    // The 60 kept free at the top is the caption's height, so the two change together. That leaves
    // a figure 460 high, 230 from centre to edge, and the top label reaches 203 + 22 = 225: a
    // larger radius or label needs a larger ChartBlock.
    figure.GetRectTransform()->Stretch({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 60.0f});
    ResultsChart::Grid(context.ui, figure.GetTransform(), ChartRadius);
    ResultCard::Chart handles;
    handles.fill = &ResultsChart::Pentagon(context.ui, figure.GetTransform(), "Fill", ChartRadius, true, 0.0f,
                                           hue.WithAlpha(0.35f), 0.0f);
    handles.outline = &ResultsChart::Pentagon(context.ui, figure.GetTransform(), "Outline", ChartRadius,
                                              false, 6.0f, hue, 0.0f);
    for (std::size_t index = 0; index < ResultCard::Corners; ++index) {
        // A radius of 1 yields the bare direction, which LabelCentre scales itself. The index is
        // also the label's place in the handles, so labels[i] belongs to corner i.
        const Engine::Vector2 direction = PentagonFigure::CornerOffset(static_cast<int>(index), 1.0f);
        Engine::Text& label = context.ui.Paragraph(figure.GetTransform(), "Label" + std::to_string(index), "",
                                                   Role::ButtonLabel);
        label.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {LabelWidth, LabelHeight},
                                       LabelCentre(direction));
        label.SetFontSize(LabelFontSize);
        label.SetColor(palette.heading);
        handles.labels[index] = &label;
    }
    return handles;
}

} // namespace

void ResultCardCanvas::Build(PageContext& context, Engine::Scene& scene) {
    const Theme::Palette& palette = context.ui.GetTheme().palette;
    Engine::GameObject& root = scene.CreateUiObject("ResultCard");
    auto& canvas = root.AddComponent<Engine::Canvas>();
    auto& scaler = root.AddComponent<Engine::CanvasScaler>();
    // With a constant scale of 1 a layout unit is one pixel, so the card keeps its size whatever
    // the screen measures.
    scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(1.0f);
    // Laid out with the screen but never drawn on it.
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    // Being invisible does not by itself let taps through; without this the card could catch those
    // meant for the pages.
    group.SetBlocksRaycasts(false);

    Engine::GameObject& area = context.ui.Container("Area", root.GetTransform());
    area.GetRectTransform()->Place(
        {0.0f, 0.0f}, {0.0f, 0.0f},
        {static_cast<float>(ResultCard::Width), static_cast<float>(ResultCard::Height)});
    Engine::Image& card = context.ui.Surface(area.GetTransform(), "Card");
    card.GetRectTransform().Stretch({0, 0}, {1, 1}, {40.0f, 40.0f}, {40.0f, 40.0f});
    Engine::Transform& face = card.GetGameObject().GetTransform();

    Line(context, face, "Title", context.texts.Page("Intro").title, Role::Title, 50.0f, 150.0f);
    Engine::Text& date = Line(context, face, "Date", "", Role::Lead, 160.0f, 220.0f);
    // The face is inset by 40 on both sides, hence the 80. The shares 0.27 and 0.73 add up to 1,
    // which sets the charts symmetrically: on a face 1000 wide their middles are at 270 and 730.
    const float width = static_cast<float>(ResultCard::Width) - 80.0f;
    const ResultCard::Chart weight = Chart(context, face, "Weight", HistoryPage::Word(context, "cardWeight"),
                                           width * 0.27f, palette.accent);
    const ResultCard::Chart influence =
        Chart(context, face, "Influence", HistoryPage::Word(context, "cardInfluence"), width * 0.73f,
              palette.primary);
    // From 890 to 1180, which is 40 below the charts and 290 high.
    Engine::Text& summary = Line(context, face, "Summary", "", Role::Body, ChartTop + ChartBlock + 40.0f,
                                 ChartTop + ChartBlock + 330.0f);
    summary.SetFontSize(SummaryFontSize);
    summary.SetAlignment(Engine::TextAnchor::UpperCenter);
    // Counted from the bottom, unlike the lines above: the face is 80 lower than the card, and the
    // note fills the strip from 110 to 40 above its lower edge.
    Engine::Text& note = Line(context, face, "Note", HistoryPage::Word(context, "cardNote"), Role::Body,
                              static_cast<float>(ResultCard::Height) - 80.0f - 110.0f,
                              static_cast<float>(ResultCard::Height) - 80.0f - 40.0f);
    note.SetFontSize(NoteFontSize);
    note.SetAlignment(Engine::TextAnchor::MiddleCenter);
    note.SetColor(palette.heading);

    auto& writer = root.AddComponent<ResultCard>();
    writer.SetCanvas(&canvas, &group);
    writer.SetBackground(palette.background);
    writer.SetDate(&date);
    writer.SetSummary(&summary, context.texts.Label("ResultsMais", "summaryLine"));
    writer.SetCharts(weight, influence);
}

} // namespace Corvane::Quintara::Content
