#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/tasks/Task.h"
#include "ui/UIPolygon.h"

#include <vector>

namespace Corvane::Quintara::Screen::Results {

// The pentagon chart's drawing: two polygons stacked on one spot, an outline and a fill, whose
// corner factors grow from the centre to the given values along an easing curve.
//
// Value i goes to corner n - 1 - i of both (n values), so that the values follow each other
// clockwise around the polygon's counter-clockwise corners. The growth factor is the curve at
// the elapsed fraction of m_TweenDuration, clamped to [0, 1]; the frame after the duration is
// reached writes the values themselves. A duration of 0 or less writes them at once.
class MenuScreenResultsQuintaraDraw : public Engine::Behaviour {
public:
    // Authored: the two polygons (five sides, at least five distance entries), the length of the
    // growth in seconds and its easing from elapsed fraction to growth factor.
    void SetOutline(Engine::Handle<UI::UIPolygon> outline) { m_Outline = outline; }
    const Engine::Handle<UI::UIPolygon>& Outline() const { return m_Outline; }
    void SetFill(Engine::Handle<UI::UIPolygon> fill) { m_Fill = fill; }
    const Engine::Handle<UI::UIPolygon>& Fill() const { return m_Fill; }
    void SetTweenDuration(float seconds) { m_TweenDuration = seconds; }
    float TweenDuration() const { return m_TweenDuration; }
    void SetTweenCurve(Engine::AnimationCurve curve) { m_TweenCurve = std::move(curve); }

    // Runs Tween nested and ends with it.
    Engine::Task SetQuintara(std::vector<float> stressorsValue);
    // The growth itself, one step a frame.
    Engine::Task Tween(std::vector<float> stressorsValue);

private:
    // Writes values[i] * factor to corner n - 1 - i of the outline, then the fill, and marks the
    // fill, then the outline dirty. An entry a polygon does not have is left out.
    void Draw(const std::vector<float>& stressorsValue, float factor) const;
    float GrowthFactor(float elapsed) const;

    Engine::Handle<UI::UIPolygon> m_Outline;
    Engine::Handle<UI::UIPolygon> m_Fill;
    float m_TweenDuration = 0.0f;
    Engine::AnimationCurve m_TweenCurve;
};

} // namespace Corvane::Quintara::Screen::Results
