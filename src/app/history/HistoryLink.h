#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace Corvane::Quintara {
class MenuController;
}

namespace Corvane::Quintara::History {

// A way to the page of kept results from the page it sits on, shown only while something is kept.
// The page of kept results returns to the page it was opened from.
class HistoryLink : public Engine::Behaviour {
public:
    // Authored: the control to show or hide, the controller and the index of the history page.
    void SetControl(Engine::Handle<Engine::GameObject> control) { m_Control = control; }
    void SetController(Engine::Handle<MenuController> controller, int historyScreen) {
        m_Controller = controller;
        m_HistoryScreen = historyScreen;
    }

    // Opens the page of kept results, to come back here.
    void Open();
    // Shows the control when something is kept, hides it otherwise.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }

private:
    Engine::Handle<Engine::GameObject> m_Control;
    Engine::Handle<MenuController> m_Controller;
    int m_HistoryScreen = 0;
};

} // namespace Corvane::Quintara::History
