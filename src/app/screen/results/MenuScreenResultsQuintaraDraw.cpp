/*
 * Animates two polygons by rewriting their corner distances and marking them dirty. SetQuintara
 * awaits Tween, which calls Draw once a frame with the current growth factor and a last time with
 * factor 1.
 */
#include "app/screen/results/MenuScreenResultsQuintaraDraw.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Awaitables.h"

namespace Corvane::Quintara::Screen::Results {

namespace {

void WriteCorner(const Engine::Handle<UI::UIPolygon>& polygon, std::size_t corner, float value) {
    if (!polygon || !polygon->VerticesDistances())
        return;
    // A reference into the polygon's own list, not a copy. Nothing is marked dirty here; Draw does
    // that once after all corners are written.
    std::vector<float>& distances = *polygon->VerticesDistances();
    if (corner < distances.size())
        distances[corner] = value;
}

void MarkAllDirty(const Engine::Handle<UI::UIPolygon>& polygon) {
    if (polygon)
        polygon->SetAllDirty();
}

} // namespace

Engine::Task MenuScreenResultsQuintaraDraw::SetQuintara(std::vector<float> stressorsValue) {
    co_await Tween(std::move(stressorsValue));
}

Engine::Task MenuScreenResultsQuintaraDraw::Tween(std::vector<float> stressorsValue) {
    GetGameObject().SetActive(true);
    float elapsed = 0.0f;
    while (elapsed < m_TweenDuration) {
        // Time is added before drawing, so the first step already uses one frame's time instead of
        // 0.
        elapsed += Engine::Time::deltaTime();
        Draw(stressorsValue, GrowthFactor(elapsed));
        co_await Engine::NextFrame{};
    }
    // A factor of 1 writes the values themselves.
    Draw(stressorsValue, 1.0f);
}

float MenuScreenResultsQuintaraDraw::GrowthFactor(float elapsed) const {
    // Called only inside Tween's loop, which a duration of 0 or less never enters, so the divisor
    // is positive. With a duration of 0.5, an elapsed 0.25 reads the curve at 0.5. The last step
    // can pass 1, and a curve can overshoot; the clamp limits the resulting factor.
    return Engine::Mathf::Clamp01(m_TweenCurve.Evaluate(elapsed / m_TweenDuration));
}

void MenuScreenResultsQuintaraDraw::Draw(const std::vector<float>& stressorsValue, float factor) const {
    const std::size_t count = stressorsValue.size();
    for (std::size_t i = 0; i < count; ++i) {
        const float value = stressorsValue[i] * factor;
        // With five values, value 0 lands on corner 4 and value 4 on corner 0.
        WriteCorner(m_Outline, count - 1 - i, value);
        WriteCorner(m_Fill, count - 1 - i, value);
    }
    MarkAllDirty(m_Fill);
    MarkAllDirty(m_Outline);
}

} // namespace Corvane::Quintara::Screen::Results
