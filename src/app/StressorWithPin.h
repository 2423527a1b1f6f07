#pragma once

#include "platform/core/Notification.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/events/IFocusable.h"
#include "platform/ui/events/IKeyHandler.h"
#include "platform/ui/widgets/IAccessible.h"

#include <optional>

namespace Engine {
class Text;
}

namespace Corvane::Quintara {

namespace Stressors {
class Stressor;
}

class DraggableUIObject;

// One rating pin of a pyramid page: the stressor it stands for, whether it lies on the pyramid,
// and the notifications the page listens to. Its draggable image (on this object or below it)
// does the dragging and the drop test; a variant decides which rating a scored drop writes.
//
// Chains while the pin is active:
//   drag begins:        OnDragBegin -> BeginDrag -> OnBeginDrag
//   drop on the target: PinSetted (rating stored) -> OnDropOnTarget -> PinPlaced -> OnPinUpdate
//   drop elsewhere:     Reset (pin home) -> OnReset -> PinReset -> OnPinUpdate
//
// A bound pin is in the Tab order. With focus, Up and Down move it along the pyramid by a
// hundredth of the scale, Page Up and Page Down by a tenth, Home and End to the ends (the first
// such key lifts it onto the pyramid where it lies, or at the middle when it lies in the tray);
// Enter or Space drops it where it stands (lifting it first if need be) through the draggable's
// drop test and scoring, so a key drop rates exactly as a drag ending at that point; Escape, or
// focus moving away, puts a lifted pin back. A screen reader reads it as a slider whose value is
// its rating.
class StressorWithPin : public Engine::Behaviour,
                        public Engine::IFocusable,
                        public Engine::IKeyHandler,
                        public Engine::IAccessible {
public:
    Engine::Notification<> OnBeginDrag;
    // Raised whenever the placed state may have changed.
    Engine::Notification<> OnPinUpdate;

    // Authored: the text that shows the bound stressor's keyword.
    void SetLabel(Engine::Handle<Engine::Text> label) { m_Label = label; }
    const Engine::Handle<Engine::Text>& Label() const { return m_Label; }
    // Authored: what shows the pin as chosen for placing by tap (activated while highlighted).
    void SetHighlight(Engine::Handle<Engine::GameObject> highlight) { m_Highlight = highlight; }

    // The bound stressor, or none. Entries belong to the catalogue and outlive every pin.
    Stressors::Stressor* Stressor() const { return m_Stressor; }
    bool IsPinPlaced() const { return m_IsPinPlaced; }
    void SetIsPinPlaced(bool placed) { m_IsPinPlaced = placed; }

    // Binds the stressor and shows its keyword in capitals; raises nothing, moves nothing.
    void SetStressor(Stressors::Stressor& stressor);
    // Sends the pin home and unbinds it; OnPinUpdate is raised twice while the pin is active
    // (once through the draggable's OnReset, once here). The label keeps its text.
    void ResetPin();
    void BeginDrag();
    void PinPlaced();
    void PinReset();
    // Stores a scored drop's rating (a fraction in whole thousandths) in the bound stressor.
    virtual void PinSetted(float percent) = 0;

    // The draggable image of this pin: on this object or, failing that, on its first active
    // descendant that has one.
    DraggableUIObject* Draggable() const;

    // The rating of the latest scored drop since the pin was bound, or none.
    const std::optional<float>& Rating() const { return m_Rating; }

    bool CanTakeFocus() const override;
    void OnFocusChanged(bool focused) override;
    bool OnKey(const Engine::KeyEvent& event) override;
    void Describe(Engine::AccessibleNode& node) const override;

    // Shows or hides the highlight of a pin chosen for placing by tap.
    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return m_Highlight && m_Highlight->ActiveSelf(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Logs "{keyword} {percent * 100}%" with the keyword as stored, then writes the rating
    // through `store`. A pin without a stressor stores nothing.
    void StoreRating(float percent, void (Stressors::Stressor::*store)(float));

private:
    // The key's step along the scale, or none for a key that does not move the pin.
    std::optional<float> LiftTarget(const Engine::KeyEvent& event, float from) const;
    float LiftStart() const;

    Engine::Handle<Engine::Text> m_Label;
    Engine::Handle<Engine::GameObject> m_Highlight;
    Stressors::Stressor* m_Stressor = nullptr;
    bool m_IsPinPlaced = false;
    std::optional<float> m_Rating;
    // The draggable the subscriptions were made on, so that they are removed from the same one.
    Engine::Handle<DraggableUIObject> m_Subscribed;
};

} // namespace Corvane::Quintara
