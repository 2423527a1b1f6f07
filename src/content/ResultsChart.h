#pragma once

#include "app/screen/results/InfluenceClass.h"
#include "content/PageContext.h"
#include "platform/core/Color.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Corvane::UI {
class UIPolygon;
}

namespace Corvane::Quintara::Content {

// The pentagon chart of a result list page, as one block of its scrolled column ("Chart"): a
// faint pentagon grid with rings at 25, 50, 75 and 100%, the translucent fill ("Fill") under a
// solid outline of the same hue ("Outline"), and one keyword chip per corner ("Labels/LabelN").
// The first chosen stressor stands at the top and the others follow it clockwise, as on the
// selection's preview. Measures are reference units.
class ResultsChart {
public:
    using Type = Screen::Results::InfluenceClass;

    // A corner of factor 1 lies this far from the chart's centre.
    static constexpr float Radius = 190.0f;
    // With this rotation the polygons' corner 4, where the first value goes, points straight up.
    static constexpr float Rotation = 342.0f;

    static Engine::GameObject& Build(PageContext& context, Engine::Transform& column, Type type,
                                     Engine::Color hue);

    // The chart's pieces at any size, for smaller pentagons of a result elsewhere: a five-sided
    // polygon of this radius round its parent's centre, with the chart's rotation and every
    // corner at `factor`; and the faint grid ("Grid") behind one.
    static UI::UIPolygon& Pentagon(WidgetFactory& ui, Engine::Transform& parent, std::string name,
                                   float radius, bool fill, float thickness, Engine::Color color,
                                   float factor);
    static void Grid(WidgetFactory& ui, Engine::Transform& chart, float radius);
};

} // namespace Corvane::Quintara::Content
