/*
 * Drives a control with pointer events and timed frames and checks the tint its image is drawn
 * with. A press, a release, the control's own interactable flag and an enclosing CanvasGroup
 * change the control's state; the tint then fades over the next frames, or jumps at once if the
 * control is inactive or disabled. The tint is held by the renderer, apart from the image's own
 * colour, so several tests read both. Frames must run after a change before a fade reaches its end
 * value.
 */
#include "platform/ui/widgets/Selectable.h"

#include "PointerScene.h"
#include "platform/ui/drawing/CanvasGroup.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Type = Engine::PointerEvent::Type;

constexpr Color kRed{1, 0, 0, 1};
constexpr float kGrey = 200.0f / 255.0f;

void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

class SelectableTint : public Testing::PointerScene {
protected:
    // Members are initialised in the order they are declared below, and later ones need earlier
    // ones: the control is parented to the group, and the image and selectable come from the
    // control. Keep that order when adding fields.
    SelectableTint()
        : group(scene().CreateUiObject("group", &canvasObject->GetTransform())),
          control(Box("control", {100, 100, 400, 200}, &group)),
          image(*control.GetComponent<Engine::Image>()),
          selectable(control.AddComponent<Engine::Selectable>()) {
        image.SetColor(kRed);
    }
    Color Tint() const { return image.RendererColor(); }

    GameObject& group;
    GameObject& control;
    Engine::Image& image;
    Engine::Selectable& selectable;
};

TEST_F(SelectableTint, TheTargetGraphicDefaultsToTheGraphicOnTheSameObject) {
    EXPECT_EQ(selectable.TargetGraphic(), &image);
}

TEST_F(SelectableTint, PressFadesToPressedGreyAndReleaseBackToWhite) {
    ExpectColor(Tint(), Color::White());
    Send(Type::Down, {200, 200});
    EXPECT_TRUE(selectable.IsPressed());
    EXPECT_TRUE(selectable.NeedsFrame());
    // Two steps of 0.05 make up the whole fade: the first gives (1 + 0.784) / 2 = 0.892, the
    // second the full 0.784.
    Frames(1, 0.05f);
    const float halfway = (1.0f + kGrey) / 2.0f;
    ExpectColor(Tint(), {halfway, halfway, halfway, 1.0f});
    EXPECT_TRUE(world.NeedsFrame()) << "the window keeps drawing during a fade";
    Frames(1, 0.05f);
    ExpectColor(Tint(), {kGrey, kGrey, kGrey, 1.0f});
    EXPECT_FALSE(selectable.NeedsFrame());
    ExpectColor(image.GetColor(), kRed);

    // This point is outside the control, yet the release must still end the press.
    Send(Type::Up, {900, 900});
    EXPECT_FALSE(selectable.IsPressed()) << "released anywhere";
    Frames(6);
    ExpectColor(Tint(), Color::White());
    ExpectColor(image.GetColor(), kRed);
}

TEST_F(SelectableTint, NotInteractableShowsHalfTransparentGreyAndRefusesPresses) {
    selectable.SetInteractable(false);
    Frames(7);
    ExpectColor(Tint(), {kGrey, kGrey, kGrey, 0.5f});
    Send(Type::Down, {200, 200});
    Frames(7);
    EXPECT_FALSE(selectable.IsPressed());
    ExpectColor(Tint(), {kGrey, kGrey, kGrey, 0.5f});
    ExpectColor(image.GetColor(), kRed);
}

TEST_F(SelectableTint, AnEnclosingGroupThatIsNotInteractableDisablesTheControl) {
    auto& canvasGroup = group.AddComponent<Engine::CanvasGroup>();
    canvasGroup.SetInteractable(false);
    EXPECT_FALSE(selectable.IsInteractable());
    EXPECT_TRUE(selectable.Interactable()) << "its own flag is untouched";
    Frames(8);
    ExpectColor(Tint(), {kGrey, kGrey, kGrey, 0.5f});
    Send(Type::Down, {200, 200});
    EXPECT_FALSE(selectable.IsPressed());

    canvasGroup.SetInteractable(true);
    Frames(8);
    ExpectColor(Tint(), Color::White());
}

TEST_F(SelectableTint, ChangesWhileInactiveOrDisabledApplyAtOnce) {
    control.SetActive(false);
    selectable.SetInteractable(false);
    ExpectColor(Tint(), {kGrey, kGrey, kGrey, 0.5f});
    EXPECT_FALSE(selectable.NeedsFrame());
    EXPECT_TRUE(log.Lines().empty()) << "no task is started on an inactive control";

    control.SetActive(true);
    selectable.SetInteractable(true);
    Send(Type::Down, {200, 200});
    // Disabling drops the press and restores white within the call; no frame runs before the
    // checks.
    selectable.SetEnabled(false);
    EXPECT_FALSE(selectable.IsPressed());
    ExpectColor(Tint(), Color::White());
}

TEST_F(SelectableTint, ANewStateTakesOverARunningFade) {
    Send(Type::Down, {200, 200});
    Frames(1, 0.05f);
    Send(Type::Up, {200, 200});
    // One step of 0.1 completes the release fade, although it started from a half-pressed tint.
    Frames(1, 0.1f);
    ExpectColor(Tint(), Color::White());
    Frames(3);
    SCOPED_TRACE("the press fade no longer runs");
    ExpectColor(Tint(), Color::White());
    EXPECT_FALSE(selectable.NeedsFrame());
}

TEST_F(SelectableTint, NothingFadesWhenTheTintStaysTheSame) {
    // No press came before, so this release leaves the state as it was and must not start a task.
    selectable.OnPointerUp({});
    EXPECT_FALSE(selectable.NeedsFrame());
    EXPECT_EQ(world.Tasks().ActiveCount(static_cast<Engine::Behaviour*>(&selectable)), 0u);
}

} // namespace
