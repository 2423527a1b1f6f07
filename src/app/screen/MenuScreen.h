#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/tasks/Task.h"

namespace Engine {
class RectTransform;
}

namespace Corvane::Quintara::Screen {

// Base of every full-screen page, a component on the page's own object. The controller shows and
// hides pages only through Open and Close, which switch the page's object on and off and play
// the "in" and "out" triggers of the Animator on that same object (never one on a child). Both
// tasks wait one second per clip the animator reports on layer 0 right after the trigger is set
// (the count, not the clips' length); a page without an animator opens and closes at once. From
// the start of Close to the next Open the page's canvas group lets pointers through.
class MenuScreen : public Engine::Behaviour {
public:
    // Activates the page (its own OnEnable runs here), hands the keyboard's focus to its first
    // control and announces it to screen readers by its first text (its title), then plays "in".
    Engine::Task Open();
    // Lets go of the keyboard's focus, plays "out", then deactivates the page. Pages that must tidy up first
    // replace it and end by awaiting the base Close.
    virtual Engine::Task Close();
    // Prepares the page for a new assessment; nothing in the base.
    virtual void Reset() {}

protected:
    // Puts the vertical local position of a page's scrolled content back to 0, keeping x and z.
    static void ShowContentFromStart(const Engine::Handle<Engine::RectTransform>& content);

private:
    // Lets the page's canvas group take pointers and focus, or pass them on; nothing without a group.
    void TakeTaps(bool take);
    void TakeFocusAndAnnounce();
    void LetGoOfFocus();

    // Sets `trigger` on the page's own animator and waits one second per clip it then reports;
    // ends at once when the page has no animator.
    Engine::Task PlayTrigger(const char* trigger);
};

} // namespace Corvane::Quintara::Screen
