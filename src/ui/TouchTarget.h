#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace Engine {
class LayoutElement;
class Graphic;
} // namespace Engine

namespace Corvane::UI {

// Keeps a control large enough for a finger at any scale of its canvas, measured on the screen.
// - A row of a list: the row's layout height is its drawn height, or more where that would be
//   shorter on screen than the touch minimum, and its hit area reaches over half the gap to each
//   neighbour, so a press between two rows still lands on one of them.
// - A control of a fixed drawn size: its hit area grows round it to the touch minimum.
class TouchTarget : public Engine::Behaviour {
public:
    // Screen pixels (the density-independent pixels of the frame).
    static constexpr float TouchMinimum = 48.0f;

    // `hitArea` may be none when the row's own rect is the hit area of what it holds.
    void ForRow(Engine::LayoutElement* row, Engine::Graphic* hitArea, float drawnHeight, float gap);
    void ForGraphic(Engine::Graphic* hitArea);

    void Update() override;

private:
    float Scale() const;
    void GrowRow(float scale);
    void GrowHitArea(float scale);

    Engine::Handle<Engine::LayoutElement> m_Row;
    Engine::Handle<Engine::Graphic> m_HitArea;
    float m_DrawnHeight = 0.0f;
    float m_Gap = 0.0f;
};

} // namespace Corvane::UI
