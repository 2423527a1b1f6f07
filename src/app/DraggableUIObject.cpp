/*
 * Moves the pin with the pointer and turns the end of a drag into either a score or a trip home.
 * Start records the home position and finds the raycaster and the enclosing pin that later drops
 * rely on. A drag's end and PlaceAt both go through CheckPyramidPosition, which looks for the
 * tagged element, computes the fraction, hands it to the pin and then notifies listeners; a miss
 * runs Reset instead.
 */
#include "app/DraggableUIObject.h"

#include "app/StressorWithPin.h"
#include "platform/device/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/World.h"
#include "platform/ui/events/GraphicRaycaster.h"

#include <cmath>

namespace Corvane::Quintara {

void DraggableUIObject::Start() {
    m_InitialPosition = CurrentLocalPosition();
    m_Raycaster = GetGameObject().GetScene().GetWorld().FindObjectOfType<Engine::GraphicRaycaster>();
    m_StressorWithPin = GetGameObject().GetComponentInParent<StressorWithPin>();
}

Engine::Vector2 DraggableUIObject::CurrentLocalPosition() const {
    const Engine::Vector3 local = GetTransform().LocalPosition();
    return {local.x, local.y};
}

void DraggableUIObject::OnBeginDrag(const Engine::PointerEventData&) {
    OnDragBegin.Raise();
}

void DraggableUIObject::OnDrag(const Engine::PointerEventData& eventData) {
    SetDraggedPosition(eventData);
}

void DraggableUIObject::OnEndDrag(const Engine::PointerEventData& eventData) {
    CheckPyramidPosition(eventData);
}

void DraggableUIObject::SetDraggedPosition(const Engine::PointerEventData&) {
    const Engine::Vector2 pointer = Engine::Input::mousePosition();
    GetTransform().SetPosition({pointer.x, pointer.y, 0.0f});
}

Engine::GameObject* DraggableUIObject::FindDropTarget(Engine::Vector2 screenPoint) const {
    // Without a raycaster every drop counts as a miss.
    if (!m_Raycaster)
        return nullptr;
    // Untagged hits in front are passed over rather than ending the search, and so are handles
    // whose object is gone.
    for (const Engine::RaycastResult& hit : m_Raycaster->Raycast(screenPoint))
        if (Engine::GameObject* object = hit.gameObject.Get(); object && object->CompareTag(m_DropTag))
            return object;
    return nullptr;
}

void DraggableUIObject::CheckPyramidPosition(const Engine::PointerEventData& eventData) {
    const Engine::GameObject* target = FindDropTarget(eventData.position);
    const Engine::RectTransform* rect = target ? target->GetRectTransform() : nullptr;
    if (!rect) {
        Reset();
        return;
    }
    const auto corners = rect->GetWorldCorners();
    const float percent = DropPercent(eventData.position.y, corners[0].y, corners[1].y);
    // The pin receives the rating before OnDropOnTarget is raised, so listeners run after it; with
    // no enclosing pin the notification is still raised.
    if (StressorWithPin* pin = m_StressorWithPin.Get())
        pin->PinSetted(percent);
    OnDropOnTarget.Raise();
}

void DraggableUIObject::Reset() {
    // A reset ahead of Start takes the current spot as home, so the optional always holds a value
    // below.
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

float DraggableUIObject::DropPercent(float pointerY, float bottom, float top) {
    // With bottom 100, top 1700 and pointer 200 this is 0.0625 * 1000 = 62.5, which rounds to the
    // even 62 and gives 0.062.
    const float thousandths = (pointerY - bottom) / (top - bottom) * 1000.0f;
    return RoundHalfToEven(thousandths) / 1000.0f;
}

float DraggableUIObject::RoundHalfToEven(float value) {
    const float fraction = value - std::trunc(value);
    if (fraction == 0.5f || fraction == -0.5f) {
        const float below = std::floor(value);
        // For -2.5 floor gives -3, whose remainder is -1 and not 0, so the result is -3 + 1 = -2.
        return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
    }
    return value >= 0.0f ? std::floor(value + 0.5f) : std::ceil(value - 0.5f);
}

} // namespace Corvane::Quintara
