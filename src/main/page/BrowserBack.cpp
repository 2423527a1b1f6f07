#include "main/page/BrowserBack.h"

#include "app/MenuController.h"
#include "main/ScenePathResolver.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/widgets/Button.h"

#include <emscripten.h>

namespace Corvane::Quintara::Runner {

namespace {

// The page's side (its index.html): Module.quintaraBackPresses counts the popstate events of our
// own entry; arming pushes that entry when it is not there.
// clang-format off
EM_JS(int, quintara_take_back_presses, (), {
    const presses = Module.quintaraBackPresses || 0;
    Module.quintaraBackPresses = 0;
    return presses;
});

EM_JS(void, quintara_arm_back, (), {
    if (Module.quintaraBackArmed)
        return;
    Module.quintaraBackArmed = true;
    history.pushState({ quintara: true }, "");
});
// clang-format on

// The current page's Back control, when it is shown and can be pressed.
Engine::Button* ShownBack(const MenuController& controller) {
    const int current = controller.CurrentScreen();
    const auto& screens = controller.Screens();
    if (current < 0 || static_cast<std::size_t>(current) >= screens.size())
        return nullptr;
    const Screen::MenuScreen* screen = screens[static_cast<std::size_t>(current)].Get();
    if (!screen)
        return nullptr;
    for (Engine::Transform* child : screen->GetGameObject().GetTransform().Children()) {
        Engine::GameObject& object = child->GetGameObject();
        auto* button = object.GetComponent<Engine::Button>();
        if (object.Name() == "Back" && button && object.ActiveInHierarchy() && button->IsInteractable())
            return button;
    }
    return nullptr;
}

} // namespace

void BrowserBack::Update(Engine::World& world) {
    const auto* controller = world.FindObjectOfType<MenuController>();
    if (!controller)
        return;
    if (controller->CurrentScreen() != m_ShownScreen) {
        m_ShownScreen = controller->CurrentScreen();
        if (m_ShownScreen != 0)
            quintara_arm_back();
    }
    for (int presses = quintara_take_back_presses(); presses > 0; --presses) {
        if (Engine::Button* back = ShownBack(*controller)) {
            Engine::Log::Info("The browser's back pressed " +
                              ScenePathResolver::PathOf(back->GetGameObject()));
            back->onClick.Raise();
        }
        // Inside the assessment the entry comes back at once, Back or not (a page that moves on by
        // itself has none); only the intro lets the next press leave.
        if (controller->CurrentScreen() != 0)
            quintara_arm_back();
    }
}

} // namespace Corvane::Quintara::Runner
