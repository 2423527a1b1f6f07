/*
 * Taps a button through the full pointer path and counts how often onClick fires. The fixture
 * holds one button inside a group object; the table test builds a fresh button per case, proves
 * that it works, then applies one change that must silence it. The last test switches
 * interactability between press and release to show which moment counts.
 */
#include "platform/ui/widgets/Button.h"

#include "PointerScene.h"
#include "platform/ui/drawing/CanvasGroup.h"

#include <functional>

namespace {

using Engine::GameObject;
using Type = Engine::PointerEvent::Type;

class ButtonClicks : public Testing::PointerScene {
public:
    // Public so that the derived test classes can name it as a Subscribe target.
    void Clicked() { ++clicks; }

protected:
    // The initialisers run in member order: the group exists before the box placed in it, and the
    // box before its button.
    ButtonClicks()
        : group(scene().CreateUiObject("group", &canvasObject->GetTransform())),
          object(Box("button", {100, 100, 400, 200}, &group)), button(object.AddComponent<Engine::Button>()) {
        button.onClick.Subscribe<&ButtonClicks::Clicked>(*this);
    }

    GameObject& group;
    GameObject& object;
    Engine::Button& button;
    int clicks = 0;
};

TEST_F(ButtonClicks, ATapOnAnInteractableButtonRaisesOnClickOnce) {
    Tap({200, 200});
    EXPECT_EQ(clicks, 1);
    Tap({600, 600});
    EXPECT_EQ(clicks, 1) << "a tap beside the button";
}

TEST_F(ButtonClicks, ButtonsThatCannotBeUsedStayQuiet) {
    struct Case {
        const char* name;
        std::function<void(GameObject& holder, Engine::Button&)> change;
    };
    const std::vector<Case> cases = {
        {"not interactable",
         [](GameObject&, Engine::Button& b) {
             b.SetInteractable(false);
         }},
        {"group not interactable",
         [](GameObject& holder, Engine::Button&) {
             holder.AddComponent<Engine::CanvasGroup>().SetInteractable(false);
         }},
        {"component disabled",
         [](GameObject&, Engine::Button& b) {
             b.SetEnabled(false);
         }},
        {"covered",
         [this](GameObject& holder, Engine::Button&) {
             Box("cover", {0, 0, 1080, 1920}, &holder);
         }},
    };
    // The fixture's own button covers the same rectangle; hiding it leaves the fresh button as the
    // only source of clicks.
    group.SetActive(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& holder = scene().CreateUiObject("holder", &canvasObject->GetTransform());
        auto& fresh = Box("button", {100, 100, 400, 200}, &holder).AddComponent<Engine::Button>();
        fresh.onClick.Subscribe<&ButtonClicks::Clicked>(*this);
        Tap({200, 200});
        // Without this first click, a button that never worked would pass the case.
        ASSERT_EQ(clicks, 1) << "usable before the change";
        c.change(holder, fresh);
        Tap({200, 200});
        EXPECT_EQ(clicks, 1);
        // Takes this case's button and cover out of the way of the next case.
        holder.SetActive(false);
        clicks = 0;
    }
}

TEST_F(ButtonClicks, BecomingInteractableBetweenPressAndReleaseDoesNotClick) {
    // Interactability is read when the click arrives, not at the press: off at the press and on at
    // the release counts, the reverse below does not.
    button.SetInteractable(false);
    Send(Type::Down, {200, 200});
    button.SetInteractable(true);
    Send(Type::Up, {200, 200});
    EXPECT_EQ(clicks, 1) << "the click itself is what an interactable button answers";

    Send(Type::Down, {200, 200});
    button.SetInteractable(false);
    Send(Type::Up, {200, 200});
    EXPECT_EQ(clicks, 1);
}

} // namespace
