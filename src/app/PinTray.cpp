#include "app/PinTray.h"

#include "app/StressorWithPin.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Corvane::Quintara {

namespace {

using Engine::Rect;
using Engine::Vector2;

// Where a label may hang, relative to its pin's tip, in the pin's own units: the pivot of the
// label and its offset, as fractions of the pin's width (x) and height (y) plus a small gap.
struct LabelSlot {
    Vector2 pivot;
    Vector2 bodyFraction; // of the pin's size: half its width to a side, the head's height
    Vector2 gap;
};

// Under the tip first; then beside the head, right and left; then above; then beside the point
// and beside the top of the head, for pins that stand close on one line.
constexpr std::array<LabelSlot, 9> Slots{{
    {{0.5f, 1.0f}, {0.0f, 0.0f}, {0, -6}},
    {{0.0f, 0.5f}, {0.5f, 0.625f}, {6, 0}},
    {{1.0f, 0.5f}, {-0.5f, 0.625f}, {-6, 0}},
    {{0.5f, 0.0f}, {0.0f, 1.0f}, {0, 6}},
    {{1.0f, 0.5f}, {-0.5f, 0.2f}, {-6, 0}},
    {{0.0f, 0.5f}, {0.5f, 0.2f}, {6, 0}},
    {{1.0f, 0.5f}, {-0.5f, 1.05f}, {-6, 0}},
    {{0.0f, 0.5f}, {0.5f, 1.05f}, {6, 0}},
    {{1.0f, 0.5f}, {-0.5f, -0.25f}, {-6, 0}},
}};

constexpr float Slack = 1.0f;

bool Meet(const Rect& a, const Rect& b) {
    const Rect common = Rect::Intersection(a, b);
    return common.width > Slack && common.height > Slack;
}

bool Inside(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
           inner.x + inner.width <= outer.x + outer.width + Slack &&
           inner.y + inner.height <= outer.y + outer.height + Slack;
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The label's badge: the picture the text sits on, which moves with it.
Engine::RectTransform* LabelRect(const StressorWithPin& pin) {
    Engine::Text* label = pin.Label().Get();
    Engine::Transform* badge = label ? label->GetTransform().Parent() : nullptr;
    return badge ? dynamic_cast<Engine::RectTransform*>(badge) : nullptr;
}

// The world scale of the pin's own units.
float ScaleOf(const Engine::RectTransform& rect) {
    const float local = rect.GetRect().height;
    return local > 0.0f ? rect.WorldRect().height / local : 1.0f;
}

Vector2 SlotOffset(const LabelSlot& slot, Vector2 pinSize) {
    return {slot.bodyFraction.x * pinSize.x + slot.gap.x, slot.bodyFraction.y * pinSize.y + slot.gap.y};
}

Rect SlotRect(const LabelSlot& slot, const Engine::RectTransform& pin, Vector2 labelSize) {
    const float scale = ScaleOf(pin);
    const Engine::Vector3 tip = pin.Position();
    const Vector2 offset = SlotOffset(slot, pin.GetRect().Size());
    return {tip.x + (offset.x - slot.pivot.x * labelSize.x) * scale,
            tip.y + (offset.y - slot.pivot.y * labelSize.y) * scale, labelSize.x * scale,
            labelSize.y * scale};
}

} // namespace

const StressorWithPin* PinTray::PinAt(Vector2 screenPoint) const {
    const StressorWithPin* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& handle : m_Pins) {
        const StressorWithPin* pin = handle.Get();
        if (!pin || !pin->GetGameObject().ActiveInHierarchy())
            continue;
        const auto* body = pin->GetGameObject().GetComponent<Engine::Image>();
        const Engine::RectTransform* label = LabelRect(*pin);
        const bool onBody = body && body->HitRect().Contains(screenPoint);
        const bool onLabel = label && label->WorldRect().Contains(screenPoint);
        if (!onBody && !onLabel)
            continue;
        float distance = Distance(screenPoint, pin->GetGameObject().GetRectTransform()->WorldRect().Center());
        if (label)
            distance = std::min(distance, Distance(screenPoint, label->WorldRect().Center()));
        // On a tie the pin drawn in front wins, as the eye expects.
        if (!nearest || distance <= nearestDistance) {
            nearest = pin;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void PinTray::Update() {
    ShowCardWhileAPinRests();
    ArrangeLabels();
}

void PinTray::ShowCardWhileAPinRests() {
    Engine::Image* card = m_Card.Get();
    if (!card)
        return;
    const bool resting = std::any_of(m_Pins.begin(), m_Pins.end(), [](const auto& pin) {
        return pin && pin->GetGameObject().ActiveInHierarchy() && !pin->IsPinPlaced();
    });
    if (card->Enabled() != resting)
        card->SetEnabled(resting);
}

void PinTray::ArrangeLabels() {
    std::vector<Rect> taken;
    for (const auto& handle : m_Pins)
        if (const StressorWithPin* pin = handle.Get(); pin && pin->GetGameObject().ActiveInHierarchy())
            taken.push_back(pin->GetGameObject().GetRectTransform()->WorldRect());
    for (const auto& obstacle : m_Obstacles)
        if (const Engine::RectTransform* rect = obstacle.Get();
            rect && rect->GetGameObject().ActiveInHierarchy())
            taken.push_back(rect->WorldRect());
    const Engine::RectTransform* boundsRect = m_Bounds.Get();
    const Rect bounds = boundsRect ? boundsRect->WorldRect() : Rect{};

    for (const auto& handle : m_Pins) {
        StressorWithPin* pin = handle.Get();
        Engine::RectTransform* label = pin ? LabelRect(*pin) : nullptr;
        if (!label || !pin->GetGameObject().ActiveInHierarchy())
            continue;
        const Engine::RectTransform& body = *pin->GetGameObject().GetRectTransform();
        const Vector2 labelSize = label->GetRect().Size();
        const Rect own = body.WorldRect();
        const LabelSlot* chosen = &Slots.front();
        if (pin->IsPinPlaced())
            for (const LabelSlot& slot : Slots) {
                const Rect place = SlotRect(slot, body, labelSize);
                const bool free = std::none_of(taken.begin(), taken.end(), [&](const Rect& other) {
                    return !(other == own) && Meet(other, place);
                });
                if (free && (!boundsRect || Inside(bounds, place))) {
                    chosen = &slot;
                    break;
                }
            }
        const Vector2 offset = SlotOffset(*chosen, body.GetRect().Size());
        if (!(label->Pivot() == chosen->pivot) || !(label->AnchoredPosition() == offset))
            label->Place({0.5f, 0.0f}, chosen->pivot, labelSize, offset);
        taken.push_back(SlotRect(*chosen, body, labelSize));
    }
}

} // namespace Corvane::Quintara
