/*
 * Sends pointer events through the event system and checks which handler receives which call, and
 * in what order. A raycast finds the front object, and each kind of event then climbs from there
 * to the nearest handler of its kind, so press, click, drag and scroll may end at different
 * objects. Recorders write their calls to a shared log that the tests compare. Send puts in an
 * event and runs it through a frame, while Push only queues it, which matters for the tests on
 * waiting events and on switching the system off.
 */
#include "PointerScene.h"
#include "platform/device/Screen.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/CanvasScaler.h"

#include <gmock/gmock.h>

namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::Vector2;
using testing::ElementsAre;
using Type = Engine::PointerEvent::Type;

class EventRouting : public Testing::PointerScene {
protected:
    // card > row > icon, nested boxes at the same place; the icon is what the pointer hits.
    EventRouting()
        : card(Box("card", {100, 100, 400, 400})), row(Box("row", {100, 100, 400, 400}, &card)),
          icon(Box("icon", {100, 100, 400, 400}, &row)) {}

    // Declared in nesting order because each box is built with the one before it as its parent,
    // and members are initialised in this order.
    GameObject& card;
    GameObject& row;
    GameObject& icon;
};

TEST_F(EventRouting, EachEventGoesToTheNearestAncestorOrSelfThatHandlesIt) {
    card.AddComponent<Testing::ClickRecorder>(pointerLog);
    card.AddComponent<Testing::PressRecorder>(pointerLog);
    row.AddComponent<Testing::PressRecorder>(pointerLog);
    Tap({200, 200});
    // The row takes the press as the nearer handler, although the card has one too. The click
    // climbs past the row, which has no click handler.
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("row.Down", "row.Up", "card.Click"));
}

TEST_F(EventRouting, DisabledAndInactiveHandlersArePassedOver) {
    card.AddComponent<Testing::ClickRecorder>(pointerLog);
    row.AddComponent<Testing::ClickRecorder>(pointerLog).SetEnabled(false);
    Tap({200, 200});
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("card.Click"));

    // Takes the row and icon with it, so the second tap hits nothing and the log still holds just
    // the first click.
    card.SetActive(false);
    Tap({200, 200});
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("card.Click"));
}

TEST_F(EventRouting, APointerOverNothingReachesNoHandler) {
    card.AddComponent<Testing::PressRecorder>(pointerLog);
    card.AddComponent<Testing::ClickRecorder>(pointerLog);
    Tap({600, 600});
    EXPECT_TRUE(pointerLog.entries.empty());
}

TEST_F(EventRouting, ClickNeedsTheReleaseOverTheSameClickHandler) {
    GameObject& other = Box("other", {600, 100, 100, 100});
    card.AddComponent<Testing::ClickRecorder>(pointerLog);
    other.AddComponent<Testing::ClickRecorder>(pointerLog);
    // No drag handler anywhere: moving far away and back is still a tap of the card.
    Send(Type::Down, {200, 200});
    Send(Type::Move, {650, 150});
    Send(Type::Up, {650, 150});
    Send(Type::Down, {200, 200});
    Send(Type::Move, {650, 150});
    Send(Type::Up, {300, 300});
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("card.Click"));
}

TEST_F(EventRouting, DragBeginsAtTheThresholdWithItsFirstStepInTheSameFrame) {
    struct Case {
        Vector2 to;
        bool drags;
    };
    // The threshold is 10 pixels in a straight line. A move of 9 stays a click, exactly 10 drags,
    // and (6, 8) drags because its length is 10, though neither axis reaches that.
    for (const Case& c : {Case{{209, 200}, false}, Case{{200, 190}, true}, Case{{206, 208}, true}}) {
        pointerLog.entries.clear();
        // Made after the fixture's boxes at the same place, so it lies in front and takes the hit.
        GameObject& target = Box("target", {100, 100, 400, 400});
        target.AddComponent<Testing::DragRecorder>(pointerLog);
        target.AddComponent<Testing::ClickRecorder>(pointerLog);
        Send(Type::Down, {200, 200});
        Send(Type::Move, c.to);
        Send(Type::Up, c.to);
        SCOPED_TRACE(testing::Message() << "moved to " << c.to.x << ", " << c.to.y);
        if (c.drags) {
            EXPECT_THAT(pointerLog.Calls(), ElementsAre("target.BeginDrag", "target.Drag", "target.EndDrag"));
            // The first drag step must not wait for another move, or the dragged object would lag
            // a frame behind.
            EXPECT_EQ(pointerLog.entries[0].frame, pointerLog.entries[1].frame);
            EXPECT_TRUE(pointerLog.entries[1].data.dragging);
            // The press position stays where the pointer went down, while position follows the
            // move.
            EXPECT_EQ(pointerLog.entries[1].data.pressPosition, (Vector2{200, 200}));
            EXPECT_EQ(pointerLog.entries[1].data.position, c.to);
        } else {
            EXPECT_THAT(pointerLog.Calls(), ElementsAre("target.Click"));
        }
        // Clears the place, so the next case's target is not competing with this one.
        target.SetActive(false);
    }
}

TEST_F(EventRouting, DragThresholdGrowsWithTheCanvasScale) {
    canvasObject->AddComponent<Engine::CanvasScaler>();
    Engine::Screen::Current().SetSize(2160, 3840);
    Frames(1);
    // The scale must already be applied, since the threshold is computed from it: 10 * 2 = 20
    // pixels.
    ASSERT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    // In canvas units; at scale 2 it covers 200 to 1800 on the screen, so all the points below
    // fall inside.
    GameObject& target = Box("target", {100, 100, 800, 800});
    target.AddComponent<Testing::DragRecorder>(pointerLog);
    Send(Type::Down, {400, 400});
    Send(Type::Move, {415, 400});
    EXPECT_TRUE(pointerLog.entries.empty()) << "15 px is below 10 px at scale 2";
    // Measured from the press at 400 and not from the last move: 20 in all reaches the threshold,
    // though this step adds only 5.
    Send(Type::Move, {420, 400});
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("target.BeginDrag", "target.Drag"));
}

TEST_F(EventRouting, ReleaseSendsUpThenClickThenEndDrag) {
    icon.AddComponent<Testing::PressRecorder>(pointerLog);
    icon.AddComponent<Testing::ClickRecorder>(pointerLog);
    icon.AddComponent<Testing::DragRecorder>(pointerLog);
    Tap({200, 200});
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("icon.Down", "icon.Up", "icon.Click"));

    pointerLog.entries.clear();
    Send(Type::Down, {200, 200});
    // A step of 60 starts the drag and gives the first Drag call; the repeated position after it
    // gives none, and the move to 300 the second.
    Send(Type::Move, {200, 260});
    Send(Type::Move, {200, 260});
    Send(Type::Move, {200, 300});
    Send(Type::Up, {200, 300});
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("icon.Down", "icon.BeginDrag", "icon.Drag", "icon.Drag",
                                                "icon.Up", "icon.EndDrag"))
        << "the drag cancels the click; a move that goes nowhere is no drag step";
    EXPECT_EQ(pointerLog.entries.back().data.position, (Vector2{200, 300}));
}

TEST_F(EventRouting, AReleaseAwayFromTheLastMoveDragsThereFirst) {
    icon.AddComponent<Testing::DragRecorder>(pointerLog);
    Send(Type::Down, {200, 200});
    Send(Type::Move, {200, 250});
    Send(Type::Up, {200, 320});
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("icon.BeginDrag", "icon.Drag", "icon.Drag", "icon.EndDrag"));
    EXPECT_EQ(pointerLog.entries[2].data.position, (Vector2{200, 320}));
    // Counted from the last move, 320 - 250 = 70, not from the press. Without this extra step the
    // drag would end short of where the pointer was released.
    EXPECT_EQ(pointerLog.entries[2].data.delta, (Vector2{0, 70}));
}

TEST_F(EventRouting, APressHeldByAnotherObjectThanTheDragLetsGoWhenTheDragBegins) {
    // A button inside a scroll view: the button takes the press, the view takes the drag.
    card.AddComponent<Testing::DragRecorder>(pointerLog);
    icon.AddComponent<Testing::PressRecorder>(pointerLog);
    icon.AddComponent<Testing::ClickRecorder>(pointerLog);
    Send(Type::Down, {200, 200});
    Send(Type::Move, {200, 240});
    Send(Type::Up, {200, 240});
    // The icon gets its Up before the card's BeginDrag, so no object stays pressed during a drag
    // that belongs to another. The release then sends no second Up and no click.
    EXPECT_THAT(pointerLog.Calls(),
                ElementsAre("icon.Down", "icon.Up", "card.BeginDrag", "card.Drag", "card.EndDrag"));
}

TEST_F(EventRouting, ACoveredHandlerDoesNotReact) {
    icon.AddComponent<Testing::PressRecorder>(pointerLog);
    icon.AddComponent<Testing::ClickRecorder>(pointerLog);
    // Created last on the canvas, so it draws in front, and without handlers of its own it
    // swallows the tap.
    GameObject& cover = Box("cover", {0, 0, 1080, 1920});
    Tap({200, 200});
    EXPECT_TRUE(pointerLog.entries.empty()) << "the cover is in front and hit first";

    // The cover is still drawn, but the raycast now passes through it to the icon.
    cover.GetComponent<Engine::Image>()->SetRaycastTarget(false);
    Tap({200, 200});
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("icon.Down", "icon.Up", "icon.Click"));
}

TEST_F(EventRouting, ACanvasGroupThatDoesNotBlockRaycastsLetsThePointerThrough) {
    icon.AddComponent<Testing::ClickRecorder>(pointerLog);
    GameObject& overlay = Box("overlay", {0, 0, 1080, 1920});
    Box("panel", {0, 0, 1080, 1920}, &overlay);
    // The group holds for the panel below it too; otherwise the panel would stop the pointer even
    // with the overlay let through.
    overlay.AddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(false);
    Tap({200, 200});
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("icon.Click"));
}

TEST_F(EventRouting, WheelGoesToTheNearestScrollHandlerUnderThePointer) {
    card.AddComponent<Testing::ScrollRecorder>(pointerLog);
    icon.AddComponent<Testing::PressRecorder>(pointerLog);
    Send(Type::Move, {200, 200});
    // The wheel event carries an empty position; the last move decides where it scrolls, as the
    // recorded (200, 200) shows.
    Send(Type::Wheel, {}, {0, 2});
    Send(Type::Move, {700, 700});
    // At (700, 700) the pointer is outside the boxes, which end at 500, so this turn reaches no
    // handler.
    Send(Type::Wheel, {}, {0, -1});
    ASSERT_THAT(pointerLog.Calls(), ElementsAre("card.Scroll"));
    EXPECT_EQ(pointerLog.entries[0].data.scrollDelta, (Vector2{0, 2}));
    EXPECT_EQ(pointerLog.entries[0].data.position, (Vector2{200, 200}));
}

TEST_F(EventRouting, EventDataCarriesTheRaycastAndThePressedObjects) {
    card.AddComponent<Testing::DragRecorder>(pointerLog);
    icon.AddComponent<Testing::PressRecorder>(pointerLog);
    icon.AddComponent<Testing::ClickRecorder>(pointerLog);
    Send(Type::Down, {200, 200});
    // A reference into the log, so no further event may be sent while it is in use: a new entry
    // could move the stored ones.
    const Engine::PointerEventData& down = pointerLog.entries.at(0).data;
    EXPECT_EQ(down.pointerCurrentRaycast.gameObject, &icon);
    EXPECT_EQ(down.pointerCurrentRaycast.graphic, icon.GetComponent<Engine::Graphic>());
    EXPECT_EQ(down.pointerCurrentRaycast.screenPosition, (Vector2{200, 200}));
    EXPECT_EQ(down.pointerPress, &icon);
    EXPECT_EQ(down.pointerClick, &icon);
    // The drag target is looked up at the press already, before it is known whether a drag will
    // follow.
    EXPECT_EQ(down.pointerDrag, &card);
    EXPECT_TRUE(down.eligibleForClick);
    EXPECT_FALSE(down.dragging);
}

TEST_F(EventRouting, NeedsFrameWhileEventsWaitOrAPressIsHeld) {
    icon.AddComponent<Testing::DragRecorder>(pointerLog);
    EXPECT_FALSE(eventSystem->NeedsFrame());
    // Queued without running a frame, so it is the waiting event alone that asks for one.
    Push(Type::Down, {200, 200});
    EXPECT_TRUE(eventSystem->NeedsFrame());
    EXPECT_TRUE(world.NeedsFrame());
    Frames(1);
    // The queue is empty by now; the held press keeps the frames coming until the release.
    EXPECT_TRUE(eventSystem->NeedsFrame()) << "pressed";
    Send(Type::Move, {200, 300});
    EXPECT_TRUE(eventSystem->NeedsFrame()) << "dragging";
    Send(Type::Up, {200, 300});
    EXPECT_FALSE(eventSystem->NeedsFrame());
}

TEST_F(EventRouting, ADisabledEventSystemLeavesTheEventsQueued) {
    icon.AddComponent<Testing::ClickRecorder>(pointerLog);
    eventSystem->SetEnabled(false);
    Tap({200, 200});
    EXPECT_TRUE(pointerLog.entries.empty());
    // The events stay in Input for whoever handles them next, and a disabled system must not throw
    // them away.
    EXPECT_TRUE(Engine::Input::Current().HasPendingEvents());

    eventSystem->SetEnabled(true);
    // One frame is enough for the queued press and release together.
    Frames(1);
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("icon.Click"));
}

TEST_F(EventRouting, SwitchingTheEventSystemOffEndsPressesAndDragsWithoutAClick) {
    card.AddComponent<Testing::DragRecorder>(pointerLog);
    icon.AddComponent<Testing::PressRecorder>(pointerLog);
    icon.AddComponent<Testing::ClickRecorder>(pointerLog);
    Send(Type::Down, {200, 200});
    // The Up arrives within this call, with no frame in between, so handlers are not left in a
    // pressed state.
    eventSystem->SetEnabled(false);
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("icon.Down", "icon.Up"));

    pointerLog.entries.clear();
    eventSystem->SetEnabled(true);
    Send(Type::Down, {200, 200});
    Send(Type::Move, {200, 300});
    // The press was already let go when the drag began, so switching off adds only the EndDrag.
    eventSystem->SetEnabled(false);
    EXPECT_THAT(pointerLog.Calls(),
                ElementsAre("icon.Down", "icon.Up", "card.BeginDrag", "card.Drag", "card.EndDrag"));
    EXPECT_FALSE(eventSystem->NeedsFrame());
}

// A rating pin as the pyramid pages use one: it follows the pointer while dragged and, dropped,
// asks the scene's first raycaster what lies under the pointer.
class PinProbe : public Engine::Behaviour,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler {
public:
    void OnBeginDrag(const Engine::PointerEventData&) override {}
    void OnDrag(const Engine::PointerEventData&) override {
        // Reads the pointer from Input and not from the event, so Input must already hold this
        // event's position when handlers are called.
        const Vector2 pointer = Engine::Input::mousePosition();
        GetTransform().SetPosition({pointer.x, pointer.y, 0.0f});
    }
    void OnEndDrag(const Engine::PointerEventData& eventData) override {
        // Keeps the result of the last drop only, which lets one probe serve several drags.
        dropped.clear();
        for (const auto& result :
             Engine::World::Current()->FindObjectOfType<Engine::GraphicRaycaster>()->Raycast(
                 eventData.position))
            dropped.push_back(result.gameObject->Name());
    }
    std::vector<std::string> dropped;
};

TEST_F(EventRouting, ADraggedPinFollowsThePointerAndItsDropSeesWhatLiesBehindIt) {
    GameObject& pyramid = Box("pyramid", {100, 600, 800, 500});
    GameObject& pin = Box("pin", {450, 200, 100, 100});
    // With the pivot in the middle, setting the position puts the pin's centre on the pointer.
    pin.GetRectTransform()->SetPivot({0.5f, 0.5f});
    pin.GetTransform().SetPosition({500, 250, 0});
    auto& probe = pin.AddComponent<PinProbe>();
    Send(Type::Down, {500, 250});
    Send(Type::Move, {500, 400});
    EXPECT_EQ(pin.GetTransform().Position(), (Engine::Vector3{500, 400, 0}));
    Send(Type::Move, {520, 800});
    // Released 10 pixels away from the last move, so a final drag step must bring the pin to (530,
    // 810) before the drop is examined.
    Send(Type::Up, {530, 810});
    EXPECT_EQ(pin.GetTransform().Position(), (Engine::Vector3{530, 810, 0}));
    // The raycast lists hits from front to back. The pin lies under its own pointer and comes
    // first, so a drop handler has to look past it for the target.
    EXPECT_THAT(probe.dropped, ElementsAre("pin", "pyramid"));

    pyramid.SetActive(false);
    Send(Type::Down, {530, 810});
    Send(Type::Move, {530, 900});
    Send(Type::Up, {530, 900});
    EXPECT_THAT(probe.dropped, ElementsAre("pin"));
}

TEST_F(EventRouting, TheCurrentPointerFollowsMouseAndTouchDragsAlike) {
    GameObject& pin = Box("pin", {450, 200, 100, 100});
    pin.GetRectTransform()->SetPivot({0.5f, 0.5f});
    pin.AddComponent<PinProbe>();
    // Pointer 0 is the mouse, the others are fingers.
    for (const int pointerId : {0, 1, 3}) {
        // Brings the pin back under the press point, since the round before left it at (650, 910).
        pin.GetTransform().SetPosition({500, 250, 0});
        const auto send = [&](Type type, Vector2 position) {
            // Built by hand to set the pointer id. Each step then checks Input's position, which
            // must follow a finger as it does the mouse.
            Engine::Input::Current().Push({type, position, {}, pointerId});
            Frames(1);
            EXPECT_EQ(Engine::Input::mousePosition(), position) << "pointer " << pointerId;
        };
        send(Type::Down, {500, 250});
        send(Type::Move, {500, 300});
        EXPECT_EQ(pin.GetTransform().Position(), (Engine::Vector3{500, 300, 0})) << "pointer " << pointerId;
        send(Type::Move, {640, 900});
        EXPECT_EQ(pin.GetTransform().Position(), (Engine::Vector3{640, 900, 0})) << "pointer " << pointerId;
        send(Type::Up, {650, 910});
        EXPECT_EQ(pin.GetTransform().Position(), (Engine::Vector3{650, 910, 0})) << "pointer " << pointerId;
    }
    // A wheel turn scrolls where the pointer is and leaves it there.
    Engine::Input::Current().Push({Type::Wheel, {0, 0}, {0, 1}, 0});
    // Read without a frame: pushing the wheel event with its position (0, 0) must not move the
    // pointer.
    EXPECT_EQ(Engine::Input::mousePosition(), (Vector2{650, 910}));
}

// A click that switches the whole event system off, as a page may do while it changes.
class SwitchOff : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    // Keeps a reference, so the event system must outlive this component.
    explicit SwitchOff(Engine::EventSystem& eventSystem) : m_EventSystem(eventSystem) {}
    void OnPointerClick(const Engine::PointerEventData&) override {
        ++clicks;
        m_EventSystem.SetEnabled(false);
    }
    int clicks = 0;

private:
    Engine::EventSystem& m_EventSystem;
};

TEST_F(EventRouting, AHandlerMaySwitchTheEventSystemOffMidQueue) {
    auto& switchOff = icon.AddComponent<SwitchOff>(*eventSystem);
    icon.AddComponent<Testing::PressRecorder>(pointerLog);
    // Two plain pushes put the press and release in the queue ahead of the tap, so the click
    // handler switches the system off while later input is still to come.
    Push(Type::Down, {200, 200});
    Push(Type::Up, {200, 200});
    Tap({200, 200});
    EXPECT_EQ(switchOff.clicks, 1) << "the events after the switch are dropped";
    // The Up is sent before the click, so it is logged before the switch; the tap that follows
    // adds nothing.
    EXPECT_THAT(pointerLog.Calls(), ElementsAre("icon.Down", "icon.Up"));
    EXPECT_FALSE(eventSystem->NeedsFrame());
}

TEST_F(EventRouting, ADestroyedEventSystemLeavesTheFrameLoop) {
    icon.AddComponent<Testing::ClickRecorder>(pointerLog);
    world.Destroy(eventSystem->GetGameObject());
    // Lets the destruction take effect before the tap, which must then neither reach a handler nor
    // touch the destroyed system.
    Frames(1);
    Tap({200, 200});
    EXPECT_TRUE(pointerLog.entries.empty());
    // With the event system gone nothing takes the events out, so they stay queued.
    EXPECT_TRUE(Engine::Input::Current().HasPendingEvents());
}

} // namespace
