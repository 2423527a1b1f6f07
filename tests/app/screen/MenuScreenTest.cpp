/*
 * Measures in frames how long MenuScreen's Open and Close run, and checks which animator state
 * they lead to. A TaskProbe on a separate object runs each task, so it can carry on when the page
 * is deactivated or destroyed. OpenAndClose builds the page for the animator layout in its
 * parameter; the tests run Open first and then Close, since the close time depends on the state
 * that opening left behind.
 */
#include "app/screen/MenuScreen.h"

#include "app/support/ScreenFixtures.h"
#include "support/TestWorld.h"

#include <string>

namespace {

using Corvane::Quintara::Screen::MenuScreen;
using Engine::Animator;

// A power of two, so eight frames add up to exactly one second without rounding.
constexpr float Dt = 0.125f;

enum class PageAnimator { None, OneClip, DefaultWithoutClip, OnChildOnly };

struct OpenCloseCase {
    std::string name;
    PageAnimator animator;
    int openFrames;  // frames from the start of Open until it has ended
    int closeFrames; // frames from the start of Close until it has ended
};

class OpenAndClose : public Testing::TestWorld, public ::testing::WithParamInterface<OpenCloseCase> {
protected:
    OpenAndClose() {
        probe = &scene().CreateGameObject("runner").AddComponent<Testing::TaskProbe>();
        page.SetActive(false);
        screen = &page.AddComponent<MenuScreen>();
        switch (GetParam().animator) {
        case PageAnimator::None:
            break;
        case PageAnimator::OneClip:
            animator = &Testing::AddScreenAnimator(page, 0.25f);
            break;
        case PageAnimator::DefaultWithoutClip:
            animator = &Testing::AddScreenAnimator(page, 0.25f, false);
            break;
        case PageAnimator::OnChildOnly:
            animator =
                &Testing::AddScreenAnimator(scene().CreateGameObject("child", &page.GetTransform()), 0.25f);
            break;
        }
        Frames(1, Dt);
    }

    // Frames stepped until the probe's task has ended (at most 40).
    int FramesUntilDone() {
        // The limit ends the loop for a task that never finishes; the 40 returned then matches
        // none of the expected counts.
        int frames = 0;
        while (!probe->Done() && frames < 40) {
            Frames(1, Dt);
            ++frames;
        }
        return frames;
    }

    Engine::GameObject& page = scene().CreateGameObject("page");
    MenuScreen* screen = nullptr;
    Animator* animator = nullptr;
    Testing::TaskProbe* probe = nullptr;
};

TEST_P(OpenAndClose, WaitsOneSecondPerClipReportedRightAfterTheTrigger) {
    const OpenCloseCase& c = GetParam();
    probe->Run(screen->Open());
    EXPECT_TRUE(page.ActiveSelf()) << "the page is active at the start of the open task";
    EXPECT_EQ(FramesUntilDone(), c.openFrames);
    EXPECT_TRUE(page.ActiveSelf());

    probe->Run(screen->Close());
    if (c.closeFrames > 0) {
        Frames(1, Dt);
        EXPECT_TRUE(page.ActiveSelf()) << "still shown while \"out\" plays";
        EXPECT_EQ(FramesUntilDone() + 1, c.closeFrames);
    } else {
        EXPECT_TRUE(probe->Done());
    }
    EXPECT_FALSE(page.ActiveSelf());
}

// A count of zero clips still costs one frame, whereas a page without its own animator does not
// wait at all: 1 against 0. The close in the third case takes 8 because by then the state with a
// clip is playing.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenAndClose,
    ::testing::Values(OpenCloseCase{"NoAnimatorOpensAndClosesInOneStep", PageAnimator::None, 0, 0},
                      // 1 s at 1/8 s a frame, although the clips last a quarter second.
                      OpenCloseCase{"OneClipWaitsOneSecond", PageAnimator::OneClip, 8, 8},
                      // "in" has a clip, but the count is read before the animator reacts.
                      OpenCloseCase{"CountReadBeforeTheAnimatorReacts", PageAnimator::DefaultWithoutClip, 1,
                                    8},
                      OpenCloseCase{"AnimatorOnAChildIsNotThePages", PageAnimator::OnChildOnly, 0, 0}),
    [](const ::testing::TestParamInfo<OpenCloseCase>& param) { return param.param.name; });

using PlayingTriggers = OpenAndClose;

// The alias reuses the fixture under another suite name, so it can be instantiated with OneClip
// alone; this test dereferences animator, which is null for PageAnimator::None. Ten frames outlast
// the eight that Open takes, so Close starts from a finished opening.
TEST_P(PlayingTriggers, OpenPlaysInAndClosePlaysOutOnThePagesOwnAnimator) {
    probe->Run(screen->Open());
    Frames(1, Dt);
    EXPECT_EQ(animator->CurrentStateName(), "In");
    Frames(10, Dt);
    probe->Run(screen->Close());
    Frames(1, Dt);
    EXPECT_EQ(animator->CurrentStateName(), "Out");
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayingTriggers,
                         ::testing::Values(OpenCloseCase{"OneClip", PageAnimator::OneClip, 8, 8}),
                         [](const ::testing::TestParamInfo<OpenCloseCase>& param) {
                             return param.param.name;
                         });

TEST_P(PlayingTriggers, PageGoneWhileOutPlaysEndsTheCloseQuietly) {
    probe->Run(screen->Open());
    Frames(10, Dt);
    probe->Run(screen->Close());
    // Destroyed right after the close began, inside its wait of eight frames. The ten that follow
    // run past that wait, so the task has to end without the page and without logging.
    world.Destroy(page);
    Frames(10, Dt);
    EXPECT_TRUE(probe->Done());
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
