/*
 * Brings the ways of placing a pin (drag, tap and keys) to one scoring path. Their drops go
 * through CheckPyramidPosition, which looks for the tagged target under the point and either hands
 * a rating to the StressorWithPin and raises OnDropOnTarget, or sends the pin home through Reset.
 * The key path starts with LiftTo and ends with DropLifted or CancelLift, and m_LiftedFraction
 * holds a value only while such a lift is under way. Because a fraction is kept rather than a
 * point, the lifted position is worked out afresh from where the target lies now.
 */
#include "app/DraggableUIObject.h"

#include "app/StressorWithPin.h"
#include "platform/device/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/World.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Quintara {

void DraggableUIObject::Start() {
    m_InitialPosition = CurrentLocalPosition();
    // Without a raycaster in the world FindDropTarget finds nothing, so every drop sends the pin
    // home.
    m_Raycaster = GetGameObject().GetScene().GetWorld().FindObjectOfType<Engine::GraphicRaycaster>();
    m_StressorWithPin = GetGameObject().GetComponentInParent<StressorWithPin>();
}

Engine::Vector2 DraggableUIObject::CurrentLocalPosition() const {
    const Engine::Vector3 local = GetTransform().LocalPosition();
    return {local.x, local.y};
}

void DraggableUIObject::OnBeginDrag(const Engine::PointerEventData&) {
    // A pointer takes over from the keys.
    m_LiftedFraction.reset();
    OnDragBegin.Raise();
}

void DraggableUIObject::OnDrag(const Engine::PointerEventData& eventData) {
    SetDraggedPosition(eventData);
}

void DraggableUIObject::OnEndDrag(const Engine::PointerEventData& eventData) {
    // Scored at the event's position; the pin itself is not moved and stays where the last OnDrag
    // left it.
    CheckPyramidPosition(eventData);
}

void DraggableUIObject::SetDraggedPosition(const Engine::PointerEventData&) {
    const Engine::Vector2 pointer = Engine::Input::mousePosition();
    GetTransform().SetPosition({pointer.x, pointer.y, 0.0f});
}

Engine::GameObject* DraggableUIObject::FindDropTarget(Engine::Vector2 screenPoint) const {
    if (!m_Raycaster)
        return nullptr;
    for (const Engine::RaycastResult& hit : m_Raycaster->Raycast(screenPoint))
        if (Engine::GameObject* object = hit.gameObject.Get(); object && object->CompareTag(m_DropTag))
            return object;
    return nullptr;
}

void DraggableUIObject::CheckPyramidPosition(const Engine::PointerEventData& eventData) {
    const Engine::GameObject* target = FindDropTarget(eventData.position);
    // A tagged object without a RectTransform has no edges to measure against and counts as a
    // miss.
    const Engine::RectTransform* rect = target ? target->GetRectTransform() : nullptr;
    if (!rect) {
        Reset();
        return;
    }
    const auto corners = rect->GetWorldCorners();
    const float percent = DropPercent(eventData.position.y, corners[0].y, corners[1].y);
    if (StressorWithPin* pin = m_StressorWithPin.Get())
        pin->PinSetted(percent);
    OnDropOnTarget.Raise();
}

void DraggableUIObject::Reset() {
    m_LiftedFraction.reset();
    // A reset before Start has no home to return to, so it adopts the spot where the pin stands
    // now.
    if (!m_InitialPosition)
        m_InitialPosition = CurrentLocalPosition();
    GetTransform().SetLocalPosition({m_InitialPosition->x, m_InitialPosition->y, 0.0f});
    OnReset.Raise();
}

bool DraggableUIObject::IsOverDropTarget(Engine::Vector2 screenPoint) const {
    return FindDropTarget(screenPoint) != nullptr;
}

void DraggableUIObject::PlaceAt(const Engine::PointerEventData& eventData) {
    GetTransform().SetPosition({eventData.position.x, eventData.position.y, 0.0f});
    CheckPyramidPosition(eventData);
}

const Engine::RectTransform* DraggableUIObject::ShownDropTarget() const {
    for (const Engine::RectTransform* rect :
         GetGameObject().GetScene().GetWorld().FindObjectsOfType<Engine::RectTransform>())
        if (rect->GetGameObject().CompareTag(m_DropTag))
            return rect;
    return nullptr;
}

// As the walkthrough's drag computes the end of a drag to fractions of a target.
Engine::Vector2 DraggableUIObject::PointOnMiddleLine(const Engine::Rect& area, float fraction) {
    // For an area with corner (100, 200) and size (300, 400), fraction 0.25 gives (100 + 150, 200
    // + 100) = (250, 300).
    return area.Min() + Engine::Vector2::Scale(area.Size(), {0.5f, fraction});
}

// Tries up to 1001 points, `from` itself first, since a hit test that skips transparent parts can
// refuse the ends of the line. When no point takes a drop, `from` comes back unchanged and so sets
// no tighter limit in LiftTo.
float DraggableUIObject::NearestDroppable(const Engine::Rect& area, float from, float inward) const {
    constexpr float Thousandth = 0.001f;
    for (int step = 0; step <= 1000; ++step) {
        const float fraction = from + inward * Thousandth * static_cast<float>(step);
        if (IsOverDropTarget(PointOnMiddleLine(area, fraction)))
            return fraction;
    }
    return from;
}

std::optional<Engine::Vector2> DraggableUIObject::LiftedPoint() const {
    const Engine::RectTransform* target = m_LiftedFraction ? ShownDropTarget() : nullptr;
    if (!target)
        return std::nullopt;
    return PointOnMiddleLine(target->WorldRect(), *m_LiftedFraction);
}

std::optional<float> DraggableUIObject::LiftedPercent() const {
    const Engine::RectTransform* target = m_LiftedFraction ? ShownDropTarget() : nullptr;
    if (!target)
        return std::nullopt;
    const auto corners = target->GetWorldCorners();
    // LiftedPoint rests on the same two conditions as the check above, a lift and a shown target,
    // so it holds a value here.
    return DropPercent(LiftedPoint()->y, corners[0].y, corners[1].y);
}

bool DraggableUIObject::LiftTo(float fraction) {
    const Engine::RectTransform* target = ShownDropTarget();
    if (!target)
        return false;
    const Engine::Rect area = target->WorldRect();
    const float lowest = NearestDroppable(area, 0.0f, 1.0f);
    const float highest = NearestDroppable(area, 1.0f, -1.0f);
    // If the line takes drops from 0.12 to 0.9, a request for 0.05 becomes 0.12 and one for 0.4567
    // becomes 0.457.
    const float kept = std::nearbyint(std::clamp(fraction, lowest, highest) * 1000.0f) / 1000.0f;
    if (!m_LiftedFraction) {
        // Stored on the first lift only, as a later move would overwrite the spot CancelLift
        // returns to. Listeners of OnDragBegin still see the pin unlifted and unmoved.
        m_BeforeLift = CurrentLocalPosition();
        OnDragBegin.Raise();
    }
    m_LiftedFraction = kept;
    const Engine::Vector2 point = PointOnMiddleLine(area, kept);
    GetTransform().SetPosition({point.x, point.y, 0.0f});
    return true;
}

// The pin stands exactly on the point, as a drag ending there leaves it, and the point is scored.
void DraggableUIObject::DropLifted() {
    // Read before the reset below, because LiftedPoint needs the fraction.
    const std::optional<Engine::Vector2> point = LiftedPoint();
    m_LiftedFraction.reset();
    if (!point)
        return;
    Engine::PointerEventData drop;
    drop.position = *point;
    GetTransform().SetPosition({point->x, point->y, 0.0f});
    CheckPyramidPosition(drop);
}

void DraggableUIObject::CancelLift() {
    if (!m_LiftedFraction)
        return;
    m_LiftedFraction.reset();
    // A pin already placed goes back without a notification; any other goes home through Reset,
    // which raises OnReset.
    if (m_StressorWithPin && m_StressorWithPin->IsPinPlaced())
        GetTransform().SetLocalPosition({m_BeforeLift.x, m_BeforeLift.y, 0.0f});
    else
        Reset();
}

float DraggableUIObject::DropPercent(float pointerY, float bottom, float top) {
    // With the target from 100 to 500, a pointer at 350 gives 250 / 400 * 1000 = 625, a rating of
    // 0.625; a pointer at 550 gives 1.125.
    const float thousandths = (pointerY - bottom) / (top - bottom) * 1000.0f;
    return RoundHalfToEven(thousandths) / 1000.0f;
}

float DraggableUIObject::RoundHalfToEven(float value) {
    const float fraction = value - std::trunc(value);
    if (fraction == 0.5f || fraction == -0.5f) {
        // 2.5 floors to 2, which is even and stays. -2.5 floors to -3, whose remainder is -1, so 1
        // is added to give -2.
        const float below = std::floor(value);
        return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
    }
    return value >= 0.0f ? std::floor(value + 0.5f) : std::ceil(value - 0.5f);
}

} // namespace Corvane::Quintara
