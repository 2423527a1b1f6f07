/*
 * Tests how the window app detects a display, sizes its window, turns SDL events into pointer
 * events and decides when to draw. The fixture opens a window on the offscreen driver and queues
 * made-up events with SDL_PushEvent; the app takes them in when it runs or steps. Results are then
 * read from Screen, from Input or from a draw source that counts its calls.
 */
#include "platform/sdl/SdlWindowApp.h"

#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "support/ScopedEnvironment.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Engine::PointerEvent;
using Engine::SdlWindowApp;
using Testing::ScopedEnvironment;

TEST(SdlWindowAppDisplay, IsAnnouncedByX11OrWayland) {
    struct Case {
        std::optional<std::string> x11;
        std::optional<std::string> wayland;
        bool announced;
    };
    // Either variable is enough by itself: the third row sets only DISPLAY, the fourth only
    // WAYLAND_DISPLAY.
    const Case cases[] = {
        {std::nullopt, std::nullopt, false}, {"", "", false},         {":0", std::nullopt, true},
        {std::nullopt, "wayland-0", true},   {"", "wayland-0", true},
    };
    for (const auto& [x11, wayland, announced] : cases) {
        const ScopedEnvironment display("DISPLAY", x11);
        const ScopedEnvironment waylandDisplay("WAYLAND_DISPLAY", wayland);
        EXPECT_EQ(SdlWindowApp::DisplayAnnounced(), announced)
            << x11.value_or("-") << " " << wayland.value_or("-");
    }
}

// SDL's offscreen video driver gives a real window and renderer without a display.
class SdlWindowAppTest : public Testing::TestWorld {
protected:
    void Push(SDL_Event event) { SDL_PushEvent(&event); }
    // Motion and button events use different members of the SDL_Event union, so the type decides
    // which is filled; any type but motion becomes a left-button event.
    SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion = {type, 0, 0, which, 0, x, y, 0, 0};
        } else {
            event.button.type = type;
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }

    // Must stay declared before the app: members are built in order, and the app's constructor has
    // to find the offscreen driver already chosen.
    ScopedEnvironment driver{"SDL_VIDEODRIVER", "offscreen"};
    SdlWindowApp app{world, {}};
};

TEST_F(SdlWindowAppTest, OpensAtPhoneSizeAndSetsTheScreen) {
    ASSERT_TRUE(app.Ready());
    EXPECT_EQ(Engine::Screen::width(), 450);
    EXPECT_EQ(Engine::Screen::height(), 800);
}

TEST_F(SdlWindowAppTest, TurnsEventsIntoPointerEventsInDrawablePixelsWithYUp) {
    ASSERT_TRUE(app.Ready());
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    Push(Mouse(SDL_MOUSEMOTION, 449, 799));
    Push(Mouse(SDL_MOUSEBUTTONUP, 449, 799));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)); // a touch's mouse copy
    SDL_Event wheel{};
    // The whole-number scroll is 1 and the precise one 2.0, so the expected 2 shows that the
    // precise value is used.
    wheel.wheel = {SDL_MOUSEWHEEL, 0, 0, 0, 0, 1, SDL_MOUSEWHEEL_NORMAL, 0.0f, 2.0f, 0, 0};
    Push(wheel);
    SDL_Event finger{};
    finger.tfinger = {SDL_FINGERDOWN, 0, 1, 77, 0.5f, 0.25f, 0, 0, 1, 0};
    Push(finger);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_EQ(app.Run(), 0);

    const auto events = Engine::Input::Current().TakeEvents();
    // Six input events went in, but the touch's mouse copy is dropped. The wheel takes the last
    // mouse position, and finger 77 becomes pointer 1 because the mouse is pointer 0.
    ASSERT_EQ(events.size(), 5u);
    struct Expected {
        PointerEvent::Type type;
        Engine::Vector2 position;
        int pointerId;
    };
    // In the 450 x 800 window a mouse position means the pixel's centre with y flipped, so (0, 0)
    // gives 0.5 and 800 - 0.5 = 799.5. Finger coordinates are fractions: 0.5 x 450 = 225 and (1 -
    // 0.25) x 800 = 600.
    const Expected expected[] = {
        {PointerEvent::Type::Down, {0.5f, 799.5f}, 0},   {PointerEvent::Type::Move, {449.5f, 0.5f}, 0},
        {PointerEvent::Type::Up, {449.5f, 0.5f}, 0},     {PointerEvent::Type::Wheel, {449.5f, 0.5f}, 0},
        {PointerEvent::Type::Down, {225.0f, 600.0f}, 1},
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].type) << i;
        EXPECT_EQ(events[i].position, expected[i].position) << i;
        EXPECT_EQ(events[i].pointerId, expected[i].pointerId) << i;
    }
    EXPECT_EQ(events[3].wheel, (Engine::Vector2{0.0f, 2.0f}));
}

// A host that runs several frames in one of its own (a browser) draws only the last; what an
// undrawn frame had to show is drawn by the next drawn one, and a still frame draws nothing.
TEST_F(SdlWindowAppTest, AnUndrawnStepLeavesWhatItHadToShowToTheNextDrawnOne) {
    ASSERT_TRUE(app.Ready());
    int drawn = 0;
    app.SetDrawSource([&drawn](std::vector<Engine::DrawCommand>&) { ++drawn; });
    // The window's own first events (shown, exposed) ask for frames too.
    for (int frame = 0; frame < 3; ++frame)
        ASSERT_TRUE(app.StepFrame());
    const int settled = drawn;
    EXPECT_GE(settled, 1) << "the first frame is drawn";
    ASSERT_TRUE(app.StepFrame());
    EXPECT_EQ(drawn, settled) << "nothing moved";
    Push(Mouse(SDL_MOUSEMOTION, 100, 100));
    ASSERT_TRUE(app.StepFrameUndrawn());
    // This second step has no new event, and it must not clear the need to draw that the first one
    // left.
    ASSERT_TRUE(app.StepFrameUndrawn());
    EXPECT_EQ(drawn, settled);
    ASSERT_TRUE(app.StepFrame());
    EXPECT_EQ(drawn, settled + 1) << "the motion of an undrawn step shows in the next drawn one";
    ASSERT_TRUE(app.StepFrame());
    EXPECT_EQ(drawn, settled + 1);
}

} // namespace
