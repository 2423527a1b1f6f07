/*
 * Drives a scroll view through queued pointer events and checks where its content comes to rest.
 * The fixture builds view, viewport and content; Drag and Settle play a gesture and wait for the
 * motion to end, and ContentY gives the distance scrolled from the top, from 0 to 2000. The tests
 * cover dragging, springing back, the wheel, gliding and scaled canvases. A second fixture adds
 * children to the content to check scrolling them into view and clipping them outside it.
 */
#include "platform/ui/widgets/ScrollRect.h"

#include "PointerScene.h"
#include "platform/device/Screen.h"
#include "platform/ui/drawing/CanvasScaler.h"
#include "platform/ui/drawing/RectMask2D.h"
#include "platform/ui/drawing/UiSystem.h"
#include "platform/ui/widgets/Button.h"

#include <algorithm>

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Type = Engine::PointerEvent::Type;

// A 1000-unit-high view from y = 200 to 1200 over a 3000-unit-high content, as pages build it:
// viewport and content hang from the top (pivot y 1), so a content y of 0 shows its top and
// 2000 its bottom.
class Scrolling : public Testing::PointerScene {
public:
    // Public because the tests name it as &Scrolling::Clicked, and a derived class may not form a
    // pointer to a protected member through the base's name.
    void Clicked() { ++clicks; }

protected:
    Scrolling() { Build(); }

    void Build() {
        GameObject& scroll = Box("scroll", {0, 200, 1080, 1000});
        scrollRect = &scroll.AddComponent<Engine::ScrollRect>();
        GameObject& viewportObject = scene().CreateUiObject("viewport", &scroll.GetTransform());
        viewport = viewportObject.GetRectTransform();
        viewport->SetPivot({0.5f, 1.0f});
        viewport->Stretch({0, 0}, {1, 1});
        viewportObject.AddComponent<Engine::RectMask2D>();
        GameObject& contentObject = scene().CreateUiObject("content", &viewportObject.GetTransform());
        content = contentObject.GetRectTransform();
        content->SetPivot({0.5f, 1.0f});
        // Anchored along the viewport's top edge: the width follows the viewport, and the size
        // delta below sets the height outright. The scroll range is 3000 - 1000 = 2000.
        content->Stretch({0, 1}, {1, 1});
        content->SetSizeDelta({0, 3000});
        content->SetAnchoredPosition({});
        scrollRect->SetViewport(viewport);
        scrollRect->SetContent(content);
    }

    float ContentY() const { return content->AnchoredPosition().y; }
    // Frames until the content rests, at most ten seconds' worth.
    int Settle() {
        int frames = 0;
        while (scrollRect->NeedsFrame() && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    // Press, move in steps of `step` screen pixels, one frame each, and release.
    void Drag(Vector2 from, Vector2 step, int steps) {
        Send(Type::Down, from);
        for (int i = 1; i <= steps; ++i)
            Send(Type::Move, from + step * static_cast<float>(i));
        Send(Type::Up, from + step * static_cast<float>(steps));
    }

    Engine::ScrollRect* scrollRect = nullptr;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;
};

TEST_F(Scrolling, ContentAtLocalYZeroShowsItsTop) {
    content->SetAnchoredPosition({0, 700});
    content->SetLocalPosition({content->LocalPosition().x, 0, content->LocalPosition().z});
    EXPECT_FLOAT_EQ(content->WorldRect().Max().y, viewport->WorldRect().Max().y);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

TEST_F(Scrolling, ADragMovesTheContentWithThePointerFromWhereTheDragBegan) {
    // Inertia is off so that the release adds no glide and the distance can be checked exactly.
    scrollRect->SetInertia(false);
    Drag({500, 600}, {0, 50}, 6);
    // The drag begins at the first step (50 px, past the threshold) and follows from there.
    EXPECT_FLOAT_EQ(ContentY(), 250.0f);
    // Two steps down scroll back by one of them: 250 - 50 = 200. A new drag must go on from the
    // current position.
    Drag({500, 900}, {0, -50}, 2);
    EXPECT_FLOAT_EQ(ContentY(), 200.0f);
    Settle();
    EXPECT_FLOAT_EQ(ContentY(), 200.0f);
}

TEST_F(Scrolling, ADragThatStartsOnAButtonScrollsAndCancelsTheClick) {
    scrollRect->SetInertia(false);
    GameObject& entry = Box("entry", {100, 1000, 800, 150}, &content->GetGameObject());
    auto& button = entry.AddComponent<Engine::Button>();
    button.onClick.Subscribe<&Scrolling::Clicked>(*this);
    Tap({500, 1050});
    ASSERT_EQ(clicks, 1);

    // The button moves along: on release it spans y 1080 to 1230 and the pointer is at 1150, still
    // over it. The missing click is thus due to the drag and not to the pointer having left the
    // button.
    Drag({500, 1050}, {0, 20}, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(ContentY(), 80.0f);
    EXPECT_FALSE(button.IsPressed()) << "the button let go when the drag began";
}

TEST_F(Scrolling, PulledPastAnEndTheContentLagsAndSpringsBack) {
    struct Case {
        const char* name;
        float pull;
        float rest;
    };
    for (const Case& c : {Case{"past the top", -600.0f, 0.0f}, Case{"past the bottom", 2600.0f, 2000.0f}}) {
        SCOPED_TRACE(c.name);
        scrollRect->SetInertia(false);
        const float start = ContentY();
        // 21 steps, because the first is used up by starting the drag; the other 20 add up to the
        // full pull.
        Drag({500, 700}, {0, c.pull / 20.0f}, 21);
        const float overshoot = ContentY() - c.rest;
        EXPECT_NE(overshoot, 0.0f);
        // Without resistance the first case would end 600 past its end, and so would the second: 0
        // + 2600 - 2000. The real overshoot must be smaller than that.
        EXPECT_LT(std::fabs(overshoot), std::fabs(start + c.pull - c.rest)) << "rubber band";
        EXPECT_TRUE(scrollRect->NeedsFrame());
        // The spring must work with inertia off, and finish well before the limit in Settle.
        EXPECT_LT(Settle(), 120);
        EXPECT_NEAR(ContentY(), c.rest, 1e-3f);
        EXPECT_FALSE(scrollRect->NeedsFrame());
    }
}

TEST_F(Scrolling, TheWheelScrollsByLinesWithinTheEnds) {
    struct Step {
        float lines;
        float y;
    };
    // The wheel events below carry no position of their own, so this move is what puts the pointer
    // over the view.
    Send(Type::Move, {500, 700});
    // A line is 100 units, and negative lines scroll down. Five lines up from 200 would give -300
    // and stop at 0; 25 down would give 2500 and stop at 2000.
    for (const Step& step : {Step{-3, 300}, Step{1, 200}, Step{5, 0}, Step{-25, 2000}, Step{-1, 2000}}) {
        Send(Type::Wheel, {}, {0, step.lines});
        EXPECT_FLOAT_EQ(ContentY(), step.y) << step.lines << " lines";
    }
    Send(Type::Move, {500, 1500});
    // Five lines up would bring the content to 1500 if the view still took the event; y = 1500 is
    // above its top edge at 1200.
    Send(Type::Wheel, {}, {0, 5});
    EXPECT_FLOAT_EQ(ContentY(), 2000.0f) << "the wheel outside the view scrolls nothing";
}

TEST_F(Scrolling, ReleasedWithSpeedTheContentGlidesSlowsDownAndStops) {
    // Inertia is left as it is by default, so the speed of the drag carries on after the release.
    Drag({500, 300}, {0, 40}, 5);
    const float released = ContentY();
    EXPECT_TRUE(scrollRect->NeedsFrame());
    Frames(1);
    const float speed = scrollRect->Velocity();
    EXPECT_GT(speed, 0.0f);
    EXPECT_GT(ContentY(), released);
    Frames(30);
    EXPECT_LT(scrollRect->Velocity(), speed);
    Settle();
    EXPECT_FALSE(scrollRect->NeedsFrame());
    // The speed must end at exactly zero and not just become small, since a view that still moves
    // keeps asking for frames.
    EXPECT_EQ(scrollRect->Velocity(), 0.0f);
    EXPECT_GT(ContentY(), released);
    EXPECT_LE(ContentY(), 2000.0f);
}

TEST_F(Scrolling, APressHoldsAGlidingViewAndATapStillClicks) {
    Box("entry", {100, 300, 800, 150}, &content->GetGameObject())
        .AddComponent<Engine::Button>()
        .onClick.Subscribe<&Scrolling::Clicked>(*this);
    Drag({500, 300}, {0, 40}, 5);
    Frames(2);
    ASSERT_GT(scrollRect->Velocity(), 0.0f);
    const float held = ContentY();
    // x = 1000 is to the right of the entry, which ends at 900, so this press lands on the view
    // alone and stops the glide without a click.
    Tap({1000, 700});
    Frames(10);
    EXPECT_EQ(scrollRect->Velocity(), 0.0f);
    EXPECT_FLOAT_EQ(ContentY(), held);
    EXPECT_FALSE(scrollRect->NeedsFrame());

    // Puts the entry back at its starting place before the second drag; otherwise it would begin
    // already scrolled up.
    content->SetAnchoredPosition({0, 0});
    Drag({500, 300}, {0, 40}, 5);
    Frames(2);
    // The entry has moved with the content, so its place is looked up after the glide. The point
    // is still right when the tap is handled, because the press stops the content.
    const float entryY = content->GetGameObject()
                             .GetTransform()
                             .Find("entry")
                             ->GetComponent<Engine::Graphic>()
                             ->GetRectTransform()
                             .WorldRect()
                             .Center()
                             .y;
    Tap({500, entryY});
    // One click in total: neither of the drags nor the first tap may have reached the button.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, ContentShorterThanTheViewStaysAtTheTop) {
    // 400 units in a view of 1000 leave nothing to scroll, so both ends are at 0 and any pull has
    // to spring back there.
    content->SetSizeDelta({0, 400});
    scrollRect->SetInertia(false);
    Drag({500, 500}, {0, 50}, 6);
    EXPECT_GT(ContentY(), 0.0f);
    Settle();
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
}

TEST_F(Scrolling, LeavingThePageStopsTheGlide) {
    Drag({500, 300}, {0, 40}, 5);
    Frames(2);
    // Switching the object off must drop the speed. If it were kept, the content would move away
    // from 0 once the object is active again.
    scrollRect->GetGameObject().SetActive(false);
    EXPECT_FALSE(scrollRect->NeedsFrame());
    content->SetLocalPosition({0, 0, 0});
    scrollRect->GetGameObject().SetActive(true);
    Frames(5);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

TEST_F(Scrolling, DragsAreMeasuredInCanvasUnits) {
    canvasObject->AddComponent<Engine::CanvasScaler>();
    Engine::Screen::Current().SetSize(540, 960);
    // The scaler needs a frame to take up the new screen size; the scale is asserted because the
    // numbers below depend on it.
    Frames(1);
    ASSERT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    scrollRect->SetInertia(false);
    // The view now spans screen y 100 to 600.
    Drag({250, 200}, {0, 25}, 5);
    EXPECT_FLOAT_EQ(ContentY(), 200.0f) << "100 screen pixels after the drag began, at half scale";
}

// A child of the content, `top` units below the content's top, `height` units high.
class ScrollingIntoView : public Scrolling {
protected:
    RectTransform& Child(float top, float height) {
        GameObject& object = scene().CreateUiObject("child", &content->GetTransform());
        // The offset is negative because y grows upwards while top is measured downwards from the
        // content's top edge.
        object.GetRectTransform()->Place({0, 1}, {0, 1}, {400, height}, {0, -top});
        object.AddComponent<Engine::Image>();
        return *object.GetRectTransform();
    }
    bool Hit(Vector2 point, const RectTransform& child) const {
        // Looks through all hits and not just the first, as the point may also lie over other
        // graphics, such as the view's own image.
        for (const auto& hit : raycaster->Raycast(point))
            if (hit.gameObject.Get() == &child.GetGameObject())
                return true;
        return false;
    }
};

TEST_F(ScrollingIntoView, MovesTheLeastDistanceThatShowsTheWholeChildWithinTheEnds) {
    struct Case {
        const char* what;
        float startY, top, height, expectedY;
    };
    // Showing a child at the bottom takes top + height - 1000: 1500 + 200 - 1000 = 700. For the
    // tall child that would be 1000 and hide its beginning, so its top wins with 500.
    const Case cases[] = {
        {"already in view: stays", 0, 100, 200, 0},
        {"below the view: its bottom meets the view's bottom", 0, 1500, 200, 700},
        {"above the view: its top meets the view's top", 1500, 100, 200, 100},
        {"taller than the view: its top first", 0, 500, 1500, 500},
        {"at the content's end: no further than the end", 0, 2950, 50, 2000},
        {"at the content's top: no further than the top", 1000, 0, 50, 0},
    };
    for (const Case& c : cases) {
        content->SetAnchoredPosition({0, c.startY});
        RectTransform& child = Child(c.top, c.height);
        scrollRect->ScrollIntoView(child);
        EXPECT_FLOAT_EQ(ContentY(), c.expectedY) << c.what;
        // The move is a jump: it must leave no speed behind that would carry the content past the
        // child.
        EXPECT_FLOAT_EQ(scrollRect->Velocity(), 0.0f) << c.what;
        // The child is removed and a frame run, so that the next case starts without it.
        world.Destroy(child.GetGameObject());
        Frames(1);
    }
}

TEST_F(ScrollingIntoView, AnObjectOutsideTheContentMovesNothing) {
    content->SetAnchoredPosition({0, 300});
    // The viewport is the content's parent and not inside it, so there is no position to scroll
    // to.
    scrollRect->ScrollIntoView(*viewport);
    EXPECT_FLOAT_EQ(ContentY(), 300.0f);
}

TEST_F(ScrollingIntoView, WorksInScreenPixelsOnAScaledCanvas) {
    canvasObject->AddComponent<Engine::CanvasScaler>();
    Engine::Screen::Current().SetSize(540, 960);
    Frames(1);
    ASSERT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    // The same child as in the unscaled case gives the same 700, because the result is in canvas
    // units whatever the scale.
    scrollRect->ScrollIntoView(Child(1500, 200));
    EXPECT_FLOAT_EQ(ContentY(), 700.0f);
}

TEST_F(ScrollingIntoView, AChildScrolledOutOfTheViewIsNeitherHitNorDrawnUntilScrolledIn) {
    // Below the view's bottom (screen y 200) but still on the screen: y -100 to 100.
    RectTransform& child = Child(1100, 200);
    Frames(1);
    // The draw commands point at the vertices of the graphic they draw, so comparing addresses
    // tells whether this very image is among them.
    const auto drawsChild = [&] {
        std::vector<Engine::DrawCommand> commands;
        Engine::UiSystem::Install(world).CollectDrawCommands(commands);
        const auto& vertices = child.GetGameObject().GetComponent<Engine::Image>()->WorldVertices();
        return std::any_of(commands.begin(), commands.end(),
                           [&](const Engine::DrawCommand& command) { return command.vertices == &vertices; });
    };
    // The point lies inside the child's rect and on the screen but below the viewport, so only the
    // clipping can keep it from being hit.
    EXPECT_FALSE(Hit({100, 50}, child));
    EXPECT_FALSE(drawsChild());

    scrollRect->ScrollIntoView(child);
    Frames(1);
    // 1100 + 200 - 1000 = 300. The child now spans screen y 200 to 400, and the point tested next
    // is in its middle.
    EXPECT_FLOAT_EQ(ContentY(), 300.0f);
    EXPECT_TRUE(Hit({100, 300}, child));
    EXPECT_TRUE(drawsChild());
}

} // namespace
