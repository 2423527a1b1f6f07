#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/tasks/Task.h"
#include "platform/ui/events/IFocusable.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/events/ISubmitHandler.h"
#include "platform/ui/widgets/ColorBlock.h"

namespace Engine {

class Graphic;

// Base of the controls a person presses (buttons, toggles). It refuses presses while it is not
// interactable, itself or through an enclosing canvas group, and tints its target graphic to
// show its state: normal, pressed or disabled, fading between them. The tint multiplies the
// graphic's authored colour, which stays as it is. The keyboard stops at it while it is
// interactable (unless it was taken out of the Tab order), and Enter or Space does what a tap does.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IFocusable,
                   public ISubmitHandler {
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    // The own flag and every enclosing canvas group's, up to one that ignores its parents.
    bool IsInteractable() const;

    // Defaults, on waking, to the graphic on the same object.
    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);

    // A surface that only catches taps (a popup's shade) stays out of the Tab order.
    bool InTabOrder() const { return m_InTabOrder; }
    void SetInTabOrder(bool inTabOrder) { m_InTabOrder = inTabOrder; }
    bool CanTakeFocus() const override;
    void OnSubmit() override {}

    bool IsPressed() const { return m_PointerDown && IsInteractable(); }
    // True while a tint fade runs.
    bool NeedsFrame() const { return m_Fading; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class State { Normal, Pressed, Disabled };

    State CurrentState() const;
    Color TintOf(State state) const;
    void Transition(bool instant);
    Task Fade(Color from, Color to, unsigned generation);
    void ShowTint(const Color& tint);

    Handle<Graphic> m_TargetGraphic;
    ColorBlock m_Colors;
    bool m_Interactable = true;
    bool m_InTabOrder = true;
    bool m_PointerDown = false;
    State m_ShownState = State::Normal;
    Color m_ShownTint = Color::White();
    bool m_Fading = false;
    // Each transition outdates the fades before it.
    unsigned m_FadeGeneration = 0;
};

} // namespace Engine
