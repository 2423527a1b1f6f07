#pragma once

#include "platform/device/KeyEvent.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace Engine {

class GameObject;

// Which object has the keyboard's focus, and what keys do with it. The order is every active
// object with a focusable component that can take focus, in hierarchy order (the order the
// pages are built in, which reads top to bottom). A key goes first to the key handlers of the
// focused object and its ancestors, then to the scroll views nearest to it (the arrows scroll a
// page whose focus is on a footer button); an unused Tab or Shift+Tab moves focus (round the
// ends), Enter or Space submits the focused object, and a back key asks the cancel handlers,
// front-most first. Within a FocusScope, Tab keeps to the scope. Focus is shown (Visible) from
// the first key on and hidden again by a pointer press, so that a person who taps sees no ring.
class KeyboardFocus {
public:
    GameObject* Focused() const { return m_Focused.Get(); }
    // True while the focused object is active and a key was the last input.
    bool Visible() const;
    void SetVisible(bool visible) { m_Visible = visible; }

    enum class Reveal { ScrollIntoView, StayPut };
    // Moves focus (none clears it): the old object hears that it lost it, the new one that it
    // has it, and, unless told to stay put, its ancestors that a descendant has it (so scroll
    // views bring it into view).
    void Focus(GameObject* object, Reveal reveal = Reveal::ScrollIntoView);
    // Focuses the first object under `root` that can take focus; false, and focus left where it
    // was, when there is none.
    bool FocusFirstIn(const GameObject& root, Reveal reveal = Reveal::ScrollIntoView);
    void Deliver(const KeyEvent& event);

    // The objects Tab visits, in order.
    static std::vector<GameObject*> Order();
    static bool CanTakeFocus(const GameObject& object);

private:
    void Move(int direction);
    void Submit();
    void Cancel();
    bool OfferToKeyHandlers(const KeyEvent& event);
    static bool OfferToNearbyScrollViews(const GameObject& focused, const KeyEvent& event);
    // Every active object of the running world's scenes in hierarchy order (pre-order).
    static std::vector<GameObject*> ActiveObjects();

    Handle<GameObject> m_Focused;
    bool m_Visible = false;
};

} // namespace Engine
