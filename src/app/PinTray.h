#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Corvane::Quintara {

class StressorWithPin;

// The tray of a pyramid page's pins, and what keeps them legible wherever a person drops them:
// - each pin's label hangs under its tip unless that would lie over another pin or label, a
//   word of the page or the page's edge; then it goes to the right or the left of the pin's
//   head, or above it, whichever is free first (pins are taken in their order);
// - a press goes to the nearest pin whose body or label lies under it, not to whichever is
//   drawn in front, so a pin under another can still be picked up (PinGrip asks here);
// - the tray's card shows only while some pin still rests in it.
class PinTray : public Engine::Behaviour {
public:
    void SetPins(std::vector<Engine::Handle<StressorWithPin>> pins) { m_Pins = std::move(pins); }
    void SetCard(Engine::Handle<Engine::Image> card) { m_Card = card; }
    // What the labels keep clear of besides the pins: the page's words, the rect they stay in.
    void SetObstacles(std::vector<Engine::Handle<Engine::RectTransform>> obstacles) {
        m_Obstacles = std::move(obstacles);
    }
    void SetBounds(Engine::Handle<Engine::RectTransform> bounds) { m_Bounds = bounds; }

    // The pin a press at the point reaches, or none.
    const StressorWithPin* PinAt(Engine::Vector2 screenPoint) const;

    void Update() override;

private:
    void ShowCardWhileAPinRests();
    void ArrangeLabels();

    std::vector<Engine::Handle<StressorWithPin>> m_Pins;
    Engine::Handle<Engine::Image> m_Card;
    std::vector<Engine::Handle<Engine::RectTransform>> m_Obstacles;
    Engine::Handle<Engine::RectTransform> m_Bounds;
};

} // namespace Corvane::Quintara
