/*
 * Ties a draggable image to a stressor and passes the image's drag events on as the pin's own
 * notifications. Subscriptions last from OnEnable to OnDisable, so a disabled pin no longer
 * follows its draggable. Placement handlers update the flag before raising OnPinUpdate, so
 * listeners can read the new state.
 */
#include "app/StressorWithPin.h"

#include "app/DraggableUIObject.h"
#include "app/stressors/Stressor.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TextCase.h"
#include "platform/ui/widgets/Text.h"

namespace Corvane::Quintara {

DraggableUIObject* StressorWithPin::Draggable() const {
    if (auto* own = GetComponent<DraggableUIObject>())
        return own;
    return GetGameObject().GetComponentInChildren<DraggableUIObject>();
}

void StressorWithPin::OnEnable() {
    DraggableUIObject* draggable = Draggable();
    // Remembered because Draggable() searches afresh on each call and could later find a different
    // object.
    m_Subscribed = draggable;
    if (!draggable)
        return;
    draggable->OnDropOnTarget.Subscribe<&StressorWithPin::PinPlaced>(*this);
    draggable->OnReset.Subscribe<&StressorWithPin::PinReset>(*this);
    draggable->OnDragBegin.Subscribe<&StressorWithPin::BeginDrag>(*this);
}

void StressorWithPin::OnDisable() {
    // The handle is empty when none was found or the draggable is already gone, and then there is
    // nothing to unsubscribe from.
    if (DraggableUIObject* draggable = m_Subscribed.Get()) {
        draggable->OnDropOnTarget.Unsubscribe<&StressorWithPin::PinPlaced>(*this);
        draggable->OnReset.Unsubscribe<&StressorWithPin::PinReset>(*this);
        draggable->OnDragBegin.Unsubscribe<&StressorWithPin::BeginDrag>(*this);
    }
    m_Subscribed = nullptr;
}

void StressorWithPin::SetStressor(Stressors::Stressor& stressor) {
    m_Stressor = &stressor;
    if (m_Label)
        m_Label->SetText(Engine::TextCase::ToUpper(stressor.Keyword()));
}

void StressorWithPin::ResetPin() {
    // Runs while the stressor is still bound, so listeners to the first update still see it; the
    // raise below reports the pin as unbound.
    if (DraggableUIObject* draggable = Draggable())
        draggable->Reset();
    m_Stressor = nullptr;
    m_IsPinPlaced = false;
    OnPinUpdate.Raise();
}

void StressorWithPin::BeginDrag() {
    OnBeginDrag.Raise();
}

void StressorWithPin::PinPlaced() {
    m_IsPinPlaced = true;
    OnPinUpdate.Raise();
}

void StressorWithPin::PinReset() {
    m_IsPinPlaced = false;
    OnPinUpdate.Raise();
}

void StressorWithPin::SetHighlighted(bool highlighted) {
    if (m_Highlight)
        m_Highlight->SetActive(highlighted);
}

void StressorWithPin::StoreRating(float percent, void (Stressors::Stressor::*store)(float)) {
    if (!m_Stressor)
        return;
    // Only the log uses the percentage: a rating of 0.625 is logged as 62.5% but stored as 0.625.
    const float shown = percent * 100.0f;
    Engine::Log::InfoFormat("{0} {1}%", m_Stressor->Keyword(), Engine::FormatGeneral(shown));
    (m_Stressor->*store)(percent);
}

} // namespace Corvane::Quintara
