/*
 * Ties one pin to its draggable image and keeps the placed flag, the latest rating and the label
 * in step with what happens to it. The draggable's three notifications arrive through
 * subscriptions that last from OnEnable to OnDisable and are passed on as the pin's own. Keys take
 * the same road: OnKey works out a position on a scale from 0 to 1, asks the draggable to lift or
 * drop there, and leaves flag and rating alone. A pin may lack a draggable, a label or a stressor,
 * so these are checked before use.
 */
#include "app/StressorWithPin.h"

#include "app/DraggableUIObject.h"
#include "app/stressors/Stressor.h"
#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/TextCase.h"
#include "platform/ui/widgets/Text.h"

namespace Corvane::Quintara {

// Searched anew on every call, with a component on this object winning over one below it. The
// result may be null, and callers have to check it.
DraggableUIObject* StressorWithPin::Draggable() const {
    if (auto* own = GetComponent<DraggableUIObject>())
        return own;
    return GetGameObject().GetComponentInChildren<DraggableUIObject>();
}

void StressorWithPin::OnEnable() {
    DraggableUIObject* draggable = Draggable();
    // A null result is stored too, so a pin enabled without a draggable leaves OnDisable nothing
    // to undo.
    m_Subscribed = draggable;
    if (!draggable)
        return;
    draggable->OnDropOnTarget.Subscribe<&StressorWithPin::PinPlaced>(*this);
    draggable->OnReset.Subscribe<&StressorWithPin::PinReset>(*this);
    draggable->OnDragBegin.Subscribe<&StressorWithPin::BeginDrag>(*this);
}

void StressorWithPin::OnDisable() {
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
    // The draggable goes first, while stressor and rating are still set: listeners to the first
    // OnPinUpdate can still read them, and those to the second find the pin unbound.
    if (DraggableUIObject* draggable = Draggable())
        draggable->Reset();
    m_Stressor = nullptr;
    m_Rating.reset();
    m_IsPinPlaced = false;
    OnPinUpdate.Raise();
}

void StressorWithPin::BeginDrag() {
    OnBeginDrag.Raise();
}

void StressorWithPin::PinPlaced() {
    // Set before raising, so that a listener asking IsPinPlaced gets the new state.
    m_IsPinPlaced = true;
    OnPinUpdate.Raise();
}

void StressorWithPin::PinReset() {
    // The rating and the stressor stay; readers of m_Rating therefore look at the placed flag as
    // well.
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
    // Only the log uses the scaled number: 0.25 is logged as 25 and stored as 0.25.
    const float shown = percent * 100.0f;
    Engine::Log::InfoFormat("{0} {1}%", m_Stressor->Keyword(), Engine::FormatGeneral(shown));
    (m_Stressor->*store)(percent);
    m_Rating = percent;
}

bool StressorWithPin::CanTakeFocus() const {
    return IsActiveAndEnabled() && m_Stressor && Draggable();
}

void StressorWithPin::OnFocusChanged(bool focused) {
    if (DraggableUIObject* draggable = Draggable(); draggable && !focused)
        draggable->CancelLift();
}

float StressorWithPin::LiftStart() const {
    const DraggableUIObject* draggable = Draggable();
    if (draggable && draggable->LiftedFraction())
        return *draggable->LiftedFraction();
    // A pin sent home may still hold an old rating; without the flag it would start from there
    // instead of the middle.
    return m_IsPinPlaced && m_Rating ? *m_Rating : 0.5f;
}

// The sum is not limited to the scale here: Page Up at 0.95 asks LiftTo for 1.05.
std::optional<float> StressorWithPin::LiftTarget(const Engine::KeyEvent& event, float from) const {
    using Engine::Key;
    switch (event.key) {
    case Key::Up:
        return from + 0.01f;
    case Key::Down:
        return from - 0.01f;
    case Key::PageUp:
        return from + 0.1f;
    case Key::PageDown:
        return from - 0.1f;
    case Key::Home:
        return 0.0f;
    case Key::End:
        return 1.0f;
    default:
        return std::nullopt;
    }
}

bool StressorWithPin::OnKey(const Engine::KeyEvent& event) {
    DraggableUIObject* draggable = Draggable();
    if (!draggable || !m_Stressor || event.alt || event.ctrl)
        return false;
    if (const std::optional<float> target = LiftTarget(event, LiftStart()))
        return draggable->LiftTo(*target);
    if (event.IsSubmit()) {
        // A lifted pin drops where it is; any other is lifted first and dropped only if LiftTo
        // succeeds. The key counts as handled either way.
        if (draggable->IsLifted() || draggable->LiftTo(LiftStart()))
            draggable->DropLifted();
        return true;
    }
    // With nothing lifted, the back key is reported as unhandled.
    if (event.IsBack() && draggable->IsLifted()) {
        draggable->CancelLift();
        return true;
    }
    return false;
}

void StressorWithPin::Describe(Engine::AccessibleNode& node) const {
    node.role = Engine::AccessibleNode::Role::Slider;
    node.name = m_Label ? m_Label->GetText() : std::string();
    const DraggableUIObject* draggable = Draggable();
    const std::optional<float> lifted = draggable ? draggable->LiftedPercent() : std::nullopt;
    // A lifted pin's current position takes precedence over its stored rating. With neither,
    // percent and value are left untouched.
    const std::optional<float> shown = lifted ? lifted : (m_IsPinPlaced ? m_Rating : std::nullopt);
    if (!shown)
        return;
    node.percent = *shown * 100.0f;
    node.value = Engine::FormatGeneral(*node.percent) + "%";
}

} // namespace Corvane::Quintara
