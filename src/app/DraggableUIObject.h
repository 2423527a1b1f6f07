#pragma once

#include "platform/core/Notification.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"

#include <optional>
#include <string>

namespace Engine {
class GameObject;
class GraphicRaycaster;
class RectTransform;
struct Rect;
} // namespace Engine

namespace Corvane::Quintara {

class StressorWithPin;

// The draggable image of a rating pin. While dragged, the pin's pivot sits exactly under the
// pointer (no grab offset). When the drag ends, the front-most element under the pointer that
// carries the drop tag is the target: the pointer's height between the target's bottom and top
// edges becomes the rating, in whole thousandths. With no tagged element under the pointer the
// pin goes home. Positions are screen pixels, y up: the overlay canvas's world coordinates.
class DraggableUIObject : public Engine::Behaviour,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    Engine::Notification<> OnDragBegin;
    // Raised after the pin has been put back home.
    Engine::Notification<> OnReset;
    // Raised after a drop on the target has been scored.
    Engine::Notification<> OnDropOnTarget;

    // Authored: the tag of the drop target.
    void SetDropTag(std::string tag) { m_DropTag = std::move(tag); }
    const std::string& DropTag() const { return m_DropTag; }
    // The pin's home (its local x, y), taken at start or by a reset before it.
    const std::optional<Engine::Vector2>& InitialPosition() const { return m_InitialPosition; }

    void OnBeginDrag(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;

    // Puts the pin's pivot at the current pointer position; the event is not read.
    void SetDraggedPosition(const Engine::PointerEventData& eventData);
    // Scores a drop at the event's position, or sends the pin home when it misses the target.
    void CheckPyramidPosition(const Engine::PointerEventData& eventData);
    // Puts the pin back home, then raises OnReset.
    void Reset();

    // Placing by tap: whether a drop at the point would land on the target, and the drop itself,
    // with the pin moved to the point first, as a drag ending there would have left it.
    bool IsOverDropTarget(Engine::Vector2 screenPoint) const;
    void PlaceAt(const Engine::PointerEventData& eventData);

    // Placing by keys: the pin is lifted onto the target's vertical middle line, at a fraction of
    // the target's height (the very point a drag to those fractions of the target ends at), moves
    // along it, and is dropped where it stands through the drop test and scoring of a drag. The
    // fraction keeps to whole thousandths and to the part of the line that takes a drop.
    bool IsLifted() const { return m_LiftedFraction.has_value(); }
    const std::optional<float>& LiftedFraction() const { return m_LiftedFraction; }
    // Lifts (raising OnDragBegin the first time) or moves the lifted pin; false when no target
    // shows.
    bool LiftTo(float fraction);
    // Drops the lifted pin where it stands, as a drag ending there.
    void DropLifted();
    // Puts a lifted pin back where it was before the lift (home, or where it lay placed), scoring
    // nothing.
    void CancelLift();
    // The rating dropping the lifted pin would give, or none while it is not lifted.
    std::optional<float> LiftedPercent() const;

    // The rating of a drop at `pointerY` on a target spanning `bottom` to `top`, in single
    // precision: v = (pointerY - bottom) / (top - bottom) * 1000, rounded half to even, / 1000.
    // Not clamped.
    static float DropPercent(float pointerY, float bottom, float top);
    // Nearest whole number; an exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4,
    // -2.5 -> -2). Otherwise floor(v + 0.5) or ceil(v - 0.5) with single-precision additions.
    static float RoundHalfToEven(float value);

protected:
    void Start() override;

private:
    Engine::Vector2 CurrentLocalPosition() const;
    // The front-most element under the point that carries the drop tag, or none.
    Engine::GameObject* FindDropTarget(Engine::Vector2 screenPoint) const;
    // The active element that carries the drop tag, found by tag alone, or none.
    const Engine::RectTransform* ShownDropTarget() const;
    static Engine::Vector2 PointOnMiddleLine(const Engine::Rect& area, float fraction);
    // Where the lifted pin stands on the target as it lies now (a page sliding in moves it).
    std::optional<Engine::Vector2> LiftedPoint() const;
    // The fraction moved inward from `from` until the middle line takes a drop there.
    float NearestDroppable(const Engine::Rect& area, float from, float inward) const;

    Engine::Handle<Engine::GraphicRaycaster> m_Raycaster;
    std::optional<Engine::Vector2> m_InitialPosition;
    std::string m_DropTag;
    Engine::Handle<StressorWithPin> m_StressorWithPin;
    std::optional<float> m_LiftedFraction;
    // Where the pin stood (local x, y) when the lift began.
    Engine::Vector2 m_BeforeLift;
};

} // namespace Corvane::Quintara
