#pragma once

namespace Engine {
class World;
}

namespace Corvane::Quintara::Runner {

// The browser's back button and the phone's back gesture, in a page: they do what the current
// page's own Back control does. The page keeps one history entry of its own ahead of where the
// person came from: it is pushed when the person leaves the intro, and each back press that the
// app answers pushes it again, so a back press inside the assessment never leaves the site. On
// the intro, which has no Back, the press is left to the browser: a second one leaves, as a person
// expects of a first page.
class BrowserBack {
public:
    // Once per frame: follows page changes and answers the back presses that came in.
    void Update(Engine::World& world);

private:
    int m_ShownScreen = -1;
};

} // namespace Corvane::Quintara::Runner
