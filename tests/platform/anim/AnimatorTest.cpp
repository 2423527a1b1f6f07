/*
 * Drives animators through simulated frames and checks which state they are in, how far its clip
 * has played and what it wrote. Triggers are only requests: the Animation phase of a frame
 * consumes them, so the tests set a trigger, run frames and then look. Clips built by the fixture
 * write into one shared fade value, which stands for the visible result. Other tests cover offsets
 * applied to transforms, the installed system and whether the world still needs frames.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimatorSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "support/TestWorld.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::Animator;
using Engine::AnimatorController;
using Engine::GameObject;

constexpr float Dt = 0.1f;

// Stands in for a property of a layer above (an alpha): the last value a clip wrote.
struct Fade {
    // Starts outside the 0 to 1 range the clips write, so a clip that has not been applied cannot
    // be mistaken for one that wrote 0.
    float alpha = -1.0f;
};

// Calls a function in its Update, to act before the frame's Animation phase.
class Hook : public Engine::Behaviour {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate)
            onUpdate();
    }
};

class Animating : public Testing::TestWorld {
protected:
    // The track ignores the object it is given and writes to the fixture, so animators in the same
    // test overwrite each other's value. The lambda holds the fixture's address, which ties the
    // clip to its lifetime.
    AnimationClip FadeClip(float from, float to, float length = 1.0f) {
        AnimationClip clip(length);
        clip.AddPropertyTrack(AnimationCurve::Linear(0.0f, from, length, to),
                              [this](GameObject&, float value) { fade.alpha = value; });
        return clip;
    }

    // Hidden (alpha 0) by default; "in" fades in, "out" fades out, from any state.
    AnimatorController ScreenController() {
        // The state added first is where the machine starts unless a default is set, so Hidden has
        // to stay first.
        AnimatorController controller;
        controller.AddState("Hidden", FadeClip(0.0f, 0.0f));
        controller.AddState("In", FadeClip(0.0f, 1.0f));
        controller.AddState("Out", FadeClip(1.0f, 0.0f));
        controller.AddAnyStateTransition("in", "In").AddAnyStateTransition("out", "Out");
        return controller;
    }

    // The object is kept inactive until the controller is set, because enabling is what enters the
    // default state and applies its first frame. Passing false leaves that step to the test.
    Animator& MakeAnimator(AnimatorController controller, bool active = true) {
        GameObject& object = scene().CreateGameObject("animated");
        object.SetActive(false);
        Animator& animator = object.AddComponent<Animator>();
        animator.SetController(std::move(controller));
        object.SetActive(active);
        return animator;
    }

    Fade fade;
};

TEST_F(Animating, TriggerSetBeforeTheAnimationPhaseIsConsumedInThatSameFrame) {
    Animator& animator = MakeAnimator(ScreenController());
    Hook& hook = animator.GetGameObject().AddComponent<Hook>();
    // Runs a frame with an empty hook first, so the trigger comes from an Update in the middle of
    // a normal run and not from before the first frame.
    Frames(1, Dt);
    hook.onUpdate = [&] {
        animator.SetTrigger("in");
    };
    Frames(1, Dt);
    EXPECT_EQ(animator.CurrentStateName(), "In");
    EXPECT_FALSE(animator.IsTriggerSet("in"));
    EXPECT_NEAR(animator.StateTime(), Dt, 1e-6f); // the new state already advanced this frame
    EXPECT_NEAR(fade.alpha, Dt, 1e-6f);
}

TEST_F(Animating, TriggerThatNoTransitionConsumesStaysSetUntilOneDoes) {
    AnimatorController controller;
    controller.AddState("A", FadeClip(0.0f, 0.0f));
    controller.AddState("B", FadeClip(1.0f, 1.0f));
    // The two transitions face each other, so a trigger meant for one state can be left pending in
    // the other.
    controller.AddTransition("A", "go", "B").AddTransition("B", "back", "A");
    Animator& animator = MakeAnimator(std::move(controller));

    animator.SetTrigger("back"); // nothing leaves A on "back"
    Frames(3, Dt);
    EXPECT_EQ(animator.CurrentStateName(), "A");
    EXPECT_TRUE(animator.IsTriggerSet("back"));

    animator.SetTrigger("go");
    // Here "back" is also pending when B is entered, yet the animator is still in B afterwards: a
    // frame takes one transition and leaves the next to the following frame.
    Frames(1, Dt);
    EXPECT_EQ(animator.CurrentStateName(), "B");
    Frames(1, Dt); // the waiting "back" now has a transition to fire
    EXPECT_EQ(animator.CurrentStateName(), "A");
    EXPECT_FALSE(animator.IsTriggerSet("back"));
}

TEST_F(Animating, TriggersMatchExactlyWithCase) {
    // A popup's "In"/"Out" and a screen's "in"/"out" on one machine stay apart.
    AnimatorController controller;
    controller.AddState("Hidden", FadeClip(0.0f, 0.0f));
    controller.AddState("PopupIn", FadeClip(1.0f, 1.0f));
    controller.AddState("ScreenIn", FadeClip(0.5f, 0.5f));
    controller.AddAnyStateTransition("In", "PopupIn").AddAnyStateTransition("in", "ScreenIn");
    Animator& animator = MakeAnimator(std::move(controller));

    struct Case {
        const char* trigger;
        const char* expectedState;
    };
    // The loop reuses one animator, so the order matters. The two names that match nothing come
    // first, while the machine is still in Hidden; after "In" has fired it would no longer be
    // there.
    const Case cases[] = {{"IN", "Hidden"}, {"in ", "Hidden"}, {"In", "PopupIn"}, {"in", "ScreenIn"}};
    for (const Case& c : cases) {
        animator.SetTrigger(c.trigger);
        Frames(1, Dt);
        EXPECT_EQ(animator.CurrentStateName(), c.expectedState) << c.trigger;
        // A trigger stays set exactly when it matched no transition, which in this table are the
        // rows that expect Hidden.
        EXPECT_EQ(animator.IsTriggerSet(c.trigger), std::string_view(c.expectedState) == "Hidden")
            << c.trigger;
        EXPECT_FALSE(animator.IsTriggerSet(std::string(c.trigger) == "In" ? "in" : "In")) << c.trigger;
    }
}

TEST_F(Animating, ResetTriggerWithdrawsAPendingTrigger) {
    Animator& animator = MakeAnimator(ScreenController());
    animator.SetTrigger("in");
    animator.ResetTrigger("in");
    Frames(1, Dt);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
}

TEST_F(Animating, ClipPlaysOnceAndHoldsItsLastFrame) {
    Animator& animator = MakeAnimator(ScreenController());
    animator.SetTrigger("in");
    // The frame that takes the transition also advances the clip, so five frames make five steps
    // of 0.1 and an alpha of 0.5.
    Frames(5, Dt);
    EXPECT_NEAR(fade.alpha, 0.5f, 1e-5f);
    Frames(20, Dt);
    // Exact comparison is possible because the time stops at the clip's length instead of running
    // on to 2.5.
    EXPECT_EQ(animator.StateTime(), 1.0f);
    EXPECT_EQ(fade.alpha, 1.0f);
    EXPECT_EQ(animator.CurrentStateName(), "In");
}

TEST_F(Animating, ExitTransitionLeavesOnceTheClipHasPlayedToItsEnd) {
    AnimatorController controller;
    controller.AddState("Intro", FadeClip(0.0f, 1.0f, 0.5f));
    controller.AddState("Idle", FadeClip(1.0f, 1.0f));
    controller.AddState("Gap");
    controller.AddExitTransition("Intro", "Gap").AddExitTransition("Gap", "Idle");
    Animator& animator = MakeAnimator(std::move(controller));

    Frames(5, Dt); // 0.5 s: the last frame is shown
    EXPECT_EQ(animator.CurrentStateName(), "Intro");
    EXPECT_EQ(fade.alpha, 1.0f);
    // The frame that reaches the end still shows the last value; the exit is taken in the next
    // one. Gap likewise lasts one frame, so the chain does not collapse into a single step.
    Frames(1, Dt);
    EXPECT_EQ(animator.CurrentStateName(), "Gap"); // a state without a clip has ended at once
    Frames(1, Dt);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

TEST_F(Animating, ClipCountIsOneForAStateWithAClipOnLayerZeroOnly) {
    AnimatorController controller;
    controller.AddState("Empty");
    controller.AddState("Playing", FadeClip(0.0f, 1.0f));
    controller.AddAnyStateTransition("play", "Playing");
    Animator& animator = MakeAnimator(std::move(controller));
    EXPECT_EQ(animator.GetCurrentAnimatorClipInfoCount(0), 0);
    animator.SetTrigger("play");
    EXPECT_EQ(animator.GetCurrentAnimatorClipInfoCount(0), 0)
        << "the count follows the state, not the trigger";
    Frames(1, Dt);
    EXPECT_EQ(animator.GetCurrentAnimatorClipInfoCount(0), 1);
    EXPECT_EQ(animator.GetCurrentAnimatorClipInfoCount(1), 0);

    // A controller without states must still answer: no clips and an empty state name.
    const Animator& bare = MakeAnimator(AnimatorController{});
    EXPECT_EQ(bare.GetCurrentAnimatorClipInfoCount(0), 0);
    EXPECT_EQ(bare.CurrentStateName(), "");
}

TEST_F(Animating, EnablingReturnsToTheDefaultStateAndShowsItsFirstFrameAtOnce) {
    Animator& animator = MakeAnimator(ScreenController(), false);
    animator.GetGameObject().SetActive(true);
    EXPECT_EQ(fade.alpha, 0.0f) << "the default state's first frame is applied on enable";

    animator.SetTrigger("in");
    Frames(10, Dt);
    EXPECT_EQ(fade.alpha, 1.0f);
    // No frame runs between this trigger and the deactivation, so "out" is still pending when the
    // object is enabled again. Were it kept, the next frame would leave Hidden.
    animator.SetTrigger("out");
    animator.GetGameObject().SetActive(false);
    animator.GetGameObject().SetActive(true);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    // No frame has run since the object was reactivated, so this 0 was written by enabling itself,
    // replacing the 1 left by the earlier fade.
    EXPECT_EQ(fade.alpha, 0.0f);
    EXPECT_FALSE(animator.IsTriggerSet("out")) << "triggers left from before are forgotten";
}

TEST_F(Animating, InactiveAnimatorDoesNotAdvance) {
    Animator& animator = MakeAnimator(ScreenController());
    animator.SetTrigger("in");
    Frames(2, Dt);
    // Switches off the component while its object stays active. The time must stay at the two
    // steps already made, not reach five.
    animator.SetEnabled(false);
    Frames(3, Dt);
    EXPECT_NEAR(animator.StateTime(), 2 * Dt, 1e-6f);
}

TEST_F(Animating, OffsetTracksMoveTheObjectRelativeToWhereItWokeAndStateWithoutOffsetPutsItBack) {
    AnimatorController controller;
    controller.AddState("Rest");
    AnimationClip slide(1.0f);
    slide.AddOffsetY(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -100.0f));
    slide.AddOffsetX(AnimationCurve::Constant(0.0f, 1.0f, 5.0f));
    controller.AddState("Slide", std::move(slide));
    controller.AddAnyStateTransition("slide", "Slide").AddAnyStateTransition("rest", "Rest");

    GameObject& object = scene().CreateGameObject("plain");
    object.SetActive(false);
    // The position is set before the object wakes, since that is when the base for the offsets is
    // taken.
    object.GetTransform().SetLocalPosition({10.0f, 20.0f, 3.0f});
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    object.SetActive(true);

    GameObject& panel = scene().CreateUiObject("panel");
    panel.SetActive(false);
    auto& rect = *panel.GetRectTransform();
    rect.SetAnchoredPosition({40.0f, 60.0f});
    Animator& rectAnimator = panel.AddComponent<Animator>();
    rectAnimator.SetController(controller);
    panel.SetActive(true);

    animator.SetTrigger("slide");
    rectAnimator.SetTrigger("slide");
    // Half a second into the slide the offsets are 5 and -50, giving 10 + 5 = 15 and 20 - 50 = -30
    // for the plain object, and 45 and 10 for the panel. The track leaves z alone.
    Frames(5, Dt);
    const Engine::Vector3 moved = object.GetTransform().LocalPosition();
    EXPECT_NEAR(moved.x, 15.0f, 1e-4f);
    EXPECT_NEAR(moved.y, -30.0f, 1e-4f);
    EXPECT_EQ(moved.z, 3.0f);
    EXPECT_NEAR(rect.AnchoredPosition().x, 45.0f, 1e-4f);
    EXPECT_NEAR(rect.AnchoredPosition().y, 10.0f, 1e-4f);

    animator.SetTrigger("rest");
    rectAnimator.SetTrigger("rest");
    Frames(1, Dt);
    // Compared exactly: returning to the base must not leave a rounding remainder from the
    // offsets.
    EXPECT_EQ(object.GetTransform().LocalPosition(), (Engine::Vector3{10.0f, 20.0f, 3.0f}));
    EXPECT_EQ(rect.AnchoredPosition(), (Engine::Vector2{40.0f, 60.0f}));
}

TEST_F(Animating, SystemIsInstalledOnceAndAdvancesEachAnimatorOncePerFrame) {
    Engine::AnimatorSystem& first = Engine::AnimatorSystem::Install(world);
    EXPECT_EQ(&Engine::AnimatorSystem::Install(world), &first);
    Animator& animator = MakeAnimator(ScreenController());
    EXPECT_EQ(world.Service<Engine::AnimatorSystem>(), &first);
    animator.SetTrigger("in");
    Frames(3, Dt);
    // A second installed system, or an animator registered twice, would show up here as six steps
    // instead of three.
    EXPECT_NEAR(animator.StateTime(), 3 * Dt, 1e-6f);
}

TEST_F(Animating, WorldNeedsFramesWhileAClipPlaysOrATriggerWouldFire) {
    AnimatorController controller = ScreenController();
    controller.AddState("Still");
    controller.AddTransition("Still", "wake", "In");
    // Hidden has a one-second clip that would itself ask for frames, so the test starts in a state
    // without a clip.
    controller.SetDefaultState("Still");
    Animator& animator = MakeAnimator(std::move(controller));
    Frames(1, Dt);
    EXPECT_FALSE(world.NeedsFrame());

    animator.SetTrigger("never"); // no transition is named so: nothing will happen
    // A pending trigger alone does not keep frames coming; it counts when a transition out of the
    // current state is waiting for it.
    EXPECT_FALSE(world.NeedsFrame());
    animator.SetTrigger("wake");
    EXPECT_TRUE(world.NeedsFrame());
    Frames(5, Dt);
    EXPECT_TRUE(world.NeedsFrame()) << "the clip is still playing";
    // Eleven frames in all, one more than the ten the clip needs, so rounding in the summed steps
    // cannot leave it short of its end.
    Frames(6, Dt);
    EXPECT_FALSE(world.NeedsFrame());
}

} // namespace
