#pragma once

#include "platform/scene/Behaviour.h"

namespace Engine {
class LayoutElement;
class Graphic;
} // namespace Engine

namespace Corvane::UI {

// Keeps a row of a list tall enough for a finger at any scale of its canvas: the row's layout
// height is its drawn height, or more where that would be shorter on screen than the touch
// minimum. Its hit area reaches over half the gap to each neighbour, so a press between two rows
// still lands on one of them.
class MinimumTouchHeight : public Engine::Behaviour {
public:
    // Screen pixels (the density-independent pixels of the frame).
    static constexpr float TouchMinimum = 48.0f;

    void Configure(Engine::LayoutElement* row, Engine::Graphic* hitArea, float drawnHeight, float gap);

    void Update() override;

private:
    Engine::LayoutElement* m_Row = nullptr;
    Engine::Graphic* m_HitArea = nullptr;
    float m_DrawnHeight = 0.0f;
    float m_Gap = 0.0f;
};

} // namespace Corvane::UI
