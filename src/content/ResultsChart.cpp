#include "content/ResultsChart.h"

#include "app/screen/results/MenuScreenResultsQuintara.h"
#include "app/screen/results/MenuScreenResultsQuintaraDraw.h"
#include "content/ContentSettings.h"
#include "content/PentagonFigure.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/UIPolygon.h"

#include <array>
#include <cmath>

namespace Corvane::Quintara::Content {

namespace {

using Engine::Vector2;
using Screen::Results::MenuScreenResultsQuintara;
using Screen::Results::MenuScreenResultsQuintaraDraw;

constexpr int Corners = static_cast<int>(MenuScreenResultsQuintara::Corners);
// Wide enough for "SEDENTARISMO" at the smallest size the app sets a text at.
constexpr Vector2 ChipSize{340.0f, 80.0f};
constexpr float ChipGap = 10.0f;
constexpr int ChipFontSize = 42;
// The block's height: the pentagon with the top chip above it and the lower chips below it.
constexpr float ChartHeight = 580.0f;
constexpr float OutlineThickness = 8.0f;
constexpr float RingThickness = 3.0f;
constexpr std::array<float, 4> RingFactors{0.25f, 0.5f, 0.75f, 1.0f};

// Where a chip stands beside its corner: out to the side for the two corners that point sideways,
// above or below the others, so that no chip covers the pentagon; the two lower chips stand apart,
// each on its side of the axis, as their corners are closer than a chip is wide.
Vector2 ChipCentre(int index) {
    // Corners as on the selection's preview: the first straight up, then clockwise.
    const Vector2 direction = PentagonFigure::CornerOffset(index, 1.0f);
    const Vector2 corner = direction * ResultsChart::Radius;
    if (std::abs(direction.x) > 0.9f)
        return {corner.x + std::copysign(ChipGap + ChipSize.x * 0.5f, direction.x), corner.y};
    const float apart = ChipSize.x * 0.5f + ChipGap * 0.5f;
    const float x =
        direction.y < 0.0f && std::abs(corner.x) < apart ? std::copysign(apart, corner.x) : corner.x;
    return {x, corner.y + std::copysign(ChipGap + ChipSize.y * 0.5f, direction.y)};
}

std::vector<Engine::Handle<Engine::GameObject>> Labels(PageContext& context, Engine::Transform& chart,
                                                       Engine::Color hue) {
    const Theme::Palette& palette = context.ui.GetTheme().palette;
    Engine::GameObject& labels = context.ui.Container("Labels", chart);
    std::vector<Engine::Handle<Engine::GameObject>> chips;
    // The chips are collected in corner order, so a position in the returned list is also the
    // index of the corner it stands beside.
    for (int index = 0; index < Corners; ++index) {
        Engine::GameObject& chip =
            context.ui.Container("Label" + std::to_string(index), labels.GetTransform());
        chip.GetRectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, ChipSize, ChipCentre(index));
        Engine::Image& background = context.ui.Surface(chip.GetTransform(), "Chip");
        background.SetColor(hue);
        background.SetRaycastTarget(false);
        Engine::Text& keyword =
            context.ui.Paragraph(chip.GetTransform(), "Keyword", "", WidgetFactory::TextRole::ButtonLabel);
        keyword.GetRectTransform().Stretch({0, 0}, {1, 1});
        keyword.SetFontSize(ChipFontSize);
        keyword.SetColor(palette.onPrimary);
        // Hidden until a chosen stressor of the chart's class takes the corner.
        chip.SetActive(false);
        chips.emplace_back(&chip);
    }
    return chips;
}

} // namespace

UI::UIPolygon& ResultsChart::Pentagon(WidgetFactory& ui, Engine::Transform& parent, std::string name,
                                      float radius, bool fill, float thickness, Engine::Color color,
                                      float factor) {
    Engine::GameObject& object = ui.Container(std::move(name), parent);
    object.GetRectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {2.0f * radius, 2.0f * radius});
    auto& polygon = object.AddComponent<UI::UIPolygon>();
    polygon.SetRaycastTarget(false);
    polygon.SetColor(color);
    polygon.SetFill(fill);
    polygon.SetThickness(thickness);
    polygon.DrawPolygon(Corners, std::make_shared<std::vector<float>>(Corners + 1, factor), Rotation);
    return polygon;
}

void ResultsChart::Grid(WidgetFactory& ui, Engine::Transform& chart, float radius) {
    const Theme::Palette& palette = ui.GetTheme().palette;
    Engine::GameObject& grid = ui.Container("Grid", chart);
    Pentagon(ui, grid.GetTransform(), "Area", radius, true, 0.0f, palette.surface, 1.0f);
    for (const float factor : RingFactors)
        Pentagon(ui, grid.GetTransform(), "Ring" + std::to_string(static_cast<int>(factor * 100.0f)), radius,
                 false, std::max(2.0f, RingThickness * radius / Radius), palette.text.WithAlpha(0.16f),
                 factor);
}

Engine::GameObject& ResultsChart::Build(PageContext& context, Engine::Transform& column, Type type,
                                        Engine::Color hue) {
    Engine::GameObject& chart = context.ui.Container("Chart", column);
    chart.AddComponent<Engine::LayoutElement>().SetPreferredHeight(ChartHeight);
    Grid(context.ui, chart.GetTransform(), Radius);
    // The fill first, so that the outline's band lies over its edge.
    UI::UIPolygon& fill =
        Pentagon(context.ui, chart.GetTransform(), "Fill", Radius, true, 0.0f, hue.WithAlpha(0.35f), 0.0f);
    UI::UIPolygon& outline =
        Pentagon(context.ui, chart.GetTransform(), "Outline", Radius, false, OutlineThickness, hue, 0.0f);

    const ChartGrowth& growth = context.settings.Chart();
    auto& draw = chart.AddComponent<MenuScreenResultsQuintaraDraw>();
    draw.SetOutline(&outline);
    draw.SetFill(&fill);
    draw.SetTweenDuration(growth.duration);
    draw.SetTweenCurve(growth.curve);

    auto& quintara = chart.AddComponent<MenuScreenResultsQuintara>();
    quintara.SetStressors(Labels(context, chart.GetTransform(), hue));
    quintara.SetQuintaraDraw(&draw);
    quintara.SetType(type);
    return chart;
}

} // namespace Corvane::Quintara::Content
