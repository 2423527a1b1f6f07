/*
 * Drives a page of controls by keys and checks where the focus goes, what gets pressed and what
 * scrolls. A key is queued on the input and takes effect in the next frame, where the event system
 * moves the focus on Tab, hands other keys to the focused control, or looks for a cancel button or
 * a scroll view. Requests from a screen reader are queued on the event system in the same way. One
 * set of tests uses a flat page with a popup, the other a column of rows taller than its view.
 */
#include "platform/ui/events/KeyboardFocus.h"

#include "PointerScene.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/events/FocusScope.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CancelButton.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Toggle.h"
#include "support/Counter.h"

#include <gmock/gmock.h>

namespace {

using Engine::GameObject;
using Engine::Key;
using Engine::KeyEvent;

// A page as the app builds one: a button, a toggle, a locked button, a hidden one, a tap-only
// surface and a last button, in that hierarchy order; a popup after them with its own button.
class Keys : public Testing::PointerScene {
protected:
    // The order of creation is the hierarchy order and so the Tab order; the positions matter only
    // to the taps. The controls that Tab must pass over stand between Toggle and Last, so a wrong
    // stop shows as a wrong name after Toggle.
    Keys() {
        first = &MakeButton("First", {100, 1600, 300, 100});
        toggle = &Box("Toggle", {100, 1400, 300, 100}).AddComponent<Engine::Toggle>();
        MakeButton("Locked", {100, 1200, 300, 100}).SetInteractable(false);
        MakeButton("Hidden", {100, 1000, 300, 100}).GetGameObject().SetActive(false);
        MakeButton("Shade", {700, 1700, 300, 100}).SetInTabOrder(false);
        last = &MakeButton("Last", {100, 800, 300, 100});
        popup = &Box("Popup", {100, 100, 600, 400});
        popupButton = &MakeButton("Close", {150, 150, 200, 100}, popup);
        // The popup starts away, so its button is out of the Tab order until a test shows the
        // popup.
        popup->SetActive(false);
        Frames(1);
    }

    Engine::Button& MakeButton(const std::string& name, Engine::Rect rect, GameObject* parent = nullptr) {
        return Box(name, rect, parent).AddComponent<Engine::Button>();
    }

    // One frame per key, so each key is fully handled before the test looks at the result.
    void Press(KeyEvent key) {
        Engine::Input::Current().PushKey(key);
        Frames(1);
    }
    Engine::KeyboardFocus& focus() { return eventSystem->Focus(); }
    // A null focus becomes a word, so that a failed comparison reads clearly and nothing is
    // dereferenced.
    std::string Focused() { return focus().Focused() ? focus().Focused()->Name() : "none"; }

    Engine::Button* first = nullptr;
    Engine::Toggle* toggle = nullptr;
    Engine::Button* last = nullptr;
    GameObject* popup = nullptr;
    Engine::Button* popupButton = nullptr;
};

TEST_F(Keys, TabAndShiftTabWalkTheControlsThatCanTakeFocusInHierarchyOrderRoundTheEnds) {
    struct Step {
        KeyEvent key;
        const char* focused;
    };
    // The second field of a key event is Shift. With no focus, Tab starts at the first control and
    // Shift+Tab at the last, and both wrap round the ends.
    const std::vector<std::vector<Step>> paths = {
        {{{Key::Tab}, "First"}, {{Key::Tab}, "Toggle"}, {{Key::Tab}, "Last"}, {{Key::Tab}, "First"}},
        {{{Key::Tab, true}, "Last"},
         {{Key::Tab, true}, "Toggle"},
         {{Key::Tab, true}, "First"},
         {{Key::Tab, true}, "Last"}},
        {{{Key::Tab}, "First"}, {{Key::Tab, true}, "Last"}, {{Key::Tab}, "First"}},
        // Keys that are neither Tab nor a control's own leave the focus where it is.
        {{{Key::Tab}, "First"}, {{Key::Down}, "First"}, {{Key::Home}, "First"}},
    };
    for (const auto& path : paths) {
        // Clears the place Tab goes on from as well. The third path ends on First, and without
        // this the last path would begin at Toggle.
        focus().Focus(nullptr);
        std::string walked;
        for (const Step& step : path) {
            Press(step.key);
            walked += std::string(" ") + step.focused;
            EXPECT_EQ(Focused(), step.focused) << "after" << walked;
        }
    }
}

TEST_F(Keys, AControlThatStopsTakingFocusIsStillWhereTabGoesOnFrom) {
    focus().Focus(&toggle->GetGameObject());
    // Locking the control does not throw away its place: Tab from it still finds Last and
    // Shift+Tab finds First, instead of starting over from an end of the page.
    toggle->SetInteractable(false);
    Press({Key::Tab});
    EXPECT_EQ(Focused(), "Last");
    focus().Focus(&toggle->GetGameObject());
    Press({Key::Tab, true});
    EXPECT_EQ(Focused(), "First");
}

TEST_F(Keys, EnterAndSpacePressAButtonAndFlipAToggleAsATapWould) {
    Testing::Counter clicks;
    first->onClick.Subscribe<&Testing::Counter::Count>(clicks);
    focus().Focus(&first->GetGameObject());
    Press({Key::Return});
    Press({Key::Space});
    EXPECT_EQ(clicks.count, 2);
    first->SetInteractable(false);
    Press({Key::Return});
    EXPECT_EQ(clicks.count, 2) << "a locked button ignores keys as it ignores taps";

    focus().Focus(&toggle->GetGameObject());
    // Either key flips the toggle, so two presses bring it back to off.
    Press({Key::Space});
    EXPECT_TRUE(toggle->IsOn());
    Press({Key::Return});
    EXPECT_FALSE(toggle->IsOn());
}

// A screen reader's double taps on several controls can all land before the next frame.
TEST_F(Keys, AReadersActsBetweenTwoFramesEachReachTheirOwnControlInOrder) {
    Testing::Counter clicks;
    first->onClick.Subscribe<&Testing::Counter::Count>(clicks);
    last->onClick.Subscribe<&Testing::Counter::Count>(clicks);

    // Several requests wait together, each with its own target. Were only the latest target kept,
    // the toggle's press would go to another control.
    eventSystem->ActOn(toggle->GetGameObject(), KeyEvent{Key::Return});
    eventSystem->ActOn(first->GetGameObject(), KeyEvent{Key::Return});
    eventSystem->ActOn(popupButton->GetGameObject(), KeyEvent{Key::Return});
    // No key means move the focus only. Last shares the counter with First, so a press that
    // reached it would make the count 2.
    eventSystem->ActOn(last->GetGameObject(), std::nullopt);
    Engine::Button& locked = MakeButton("LockedToo", {600, 800, 300, 100});
    locked.SetInteractable(false);
    // The locked button is asked for last, so if it could take the focus, the focus would end on
    // it and not on Last.
    eventSystem->ActOn(locked.GetGameObject(), std::nullopt);
    // Waiting requests must ask for a frame themselves, since they are carried out only when one
    // runs.
    EXPECT_TRUE(eventSystem->NeedsFrame());
    Frames(1);
    EXPECT_TRUE(toggle->IsOn()) << "the toggle's own press, not the last control's";
    EXPECT_EQ(clicks.count, 1) << "the button pressed once; the hidden popup's button skipped";
    EXPECT_EQ(Focused(), "Last") << "moved to without a press; the locked control takes no focus, as no tap";
}
TEST_F(Keys, BackKeysPressTheFrontMostCancelButtonThatCanBePressed) {
    Testing::Counter pageBacks;
    Testing::Counter popupCloses;
    last->onClick.Subscribe<&Testing::Counter::Count>(pageBacks);
    popupButton->onClick.Subscribe<&Testing::Counter::Count>(popupCloses);
    // The page's cancel button sits on the canvas and the popup's on the popup, so the two differ
    // in how far in front they are. Each only names the button that a back key presses.
    canvasObject->AddComponent<Engine::CancelButton>().SetButton(last);
    popup->AddComponent<Engine::CancelButton>().SetButton(popupButton);

    // The third field of the last event is Alt: Alt+Left counts as a back key, while Left alone
    // does not.
    for (const KeyEvent key : {KeyEvent{Key::Escape}, KeyEvent{Key::Back}, KeyEvent{Key::Backspace},
                               KeyEvent{Key::Left, false, true}})
        Press(key);
    EXPECT_EQ(pageBacks.count, 4) << "with the popup away, the page's Back";
    Press({Key::Left});
    EXPECT_EQ(pageBacks.count, 4) << "Left without Alt is no back key";

    popup->SetActive(true);
    Press({Key::Escape});
    EXPECT_EQ(popupCloses.count, 1) << "the popup, drawn in front, is asked first";
    EXPECT_EQ(pageBacks.count, 4);
    // A cancel button whose target is locked is passed over, not treated as the answer, so the
    // search goes on to the page behind and its count goes from 4 to 5.
    popupButton->SetInteractable(false);
    Press({Key::Escape});
    EXPECT_EQ(pageBacks.count, 5) << "a popup whose close is locked passes the request on";
    last->SetInteractable(false);
    Press({Key::Escape});
    EXPECT_EQ(pageBacks.count, 5) << "nothing to press, nothing happens";
}

TEST_F(Keys, WithinAFocusScopeTabKeepsToTheScope) {
    popup->SetActive(true);
    // Two buttons are enough to show the wrap: Tab from Second returns to Close, where the page
    // without a scope would go on to First.
    popup->AddComponent<Engine::FocusScope>();
    MakeButton("Second", {400, 150, 200, 100}, popup);
    focus().Focus(&popupButton->GetGameObject());
    Press({Key::Tab});
    EXPECT_EQ(Focused(), "Second");
    Press({Key::Tab});
    EXPECT_EQ(Focused(), "Close");
    Press({Key::Tab, true});
    EXPECT_EQ(Focused(), "Second");
}

TEST_F(Keys, FocusFirstInTakesTheFirstControlBelowTheObjectOrLeavesFocusAlone) {
    popup->SetActive(true);
    focus().Focus(&first->GetGameObject());
    // The result tells whether a control was found. On false the earlier focus stands, and it
    // stays on Close even though that button has just been locked.
    EXPECT_TRUE(focus().FocusFirstIn(*popup));
    EXPECT_EQ(Focused(), "Close");
    popupButton->SetInteractable(false);
    EXPECT_FALSE(focus().FocusFirstIn(*popup));
    EXPECT_EQ(Focused(), "Close");
}

TEST_F(Keys, TheFocusShowsFromTheFirstKeyUntilTheNextPress) {
    focus().Focus(&first->GetGameObject());
    EXPECT_FALSE(focus().Visible()) << "focus given by a page is not shown to a person who taps";
    // Tab moves on from the focus the page gave, unseen until now, and makes it visible in the
    // same step.
    Press({Key::Tab});
    EXPECT_TRUE(focus().Visible());
    EXPECT_EQ(Focused(), "Toggle");
    // This point lies inside First, which spans x 100 to 400 and y 1600 to 1700. A tap moves the
    // focus but hides it.
    Tap({250, 1650});
    EXPECT_FALSE(focus().Visible());
    EXPECT_EQ(Focused(), "First") << "the keys go on from the control tapped";
    // Lands on Shade, which is out of the Tab order, so First remains the place the next Tab
    // starts from.
    Tap({850, 1750});
    EXPECT_EQ(Focused(), "First") << "a tap on a surface out of the Tab order leaves it";
    Press({Key::Tab});
    EXPECT_EQ(Focused(), "Toggle");
    toggle->GetGameObject().SetActive(false);
    // No frame has run since the object went inactive, so visibility is worked out when asked and
    // not stored by the last frame.
    EXPECT_FALSE(focus().Visible()) << "an object gone from the page shows no focus";
}

// A column of rows taller than its view: focus on a row out of sight scrolls it into view, and
// the arrows scroll the column while the focus is inside it.
class ScrolledKeys : public Testing::PointerScene {
protected:
    ScrolledKeys() {
        // The view spans y 500 to 1100, so two rows of 300 fit in it at a time.
        GameObject& view = Box("View", {0, 500, 1080, 600});
        scroll = &view.AddComponent<Engine::ScrollRect>();
        content = &scene().CreateUiObject("Content", &view.GetTransform());
        content->GetRectTransform()->SetPivot({0.5f, 1.0f});
        // The content hangs 3000 units down from the top edge of the view, which leaves 3000 - 600
        // = 2400 units to scroll.
        content->GetRectTransform()->Stretch({0, 1}, {1, 1}, {0, -3000}, {0, 0});
        scroll->SetContent(content->GetRectTransform());
        for (int row = 0; row < 10; ++row) {
            GameObject& button =
                scene().CreateUiObject("Row" + std::to_string(row), &content->GetTransform());
            // Row n covers 300n to 300(n + 1) below the content's top, so the ten rows fill it
            // without gaps.
            button.GetRectTransform()->Stretch({0, 1}, {1, 1}, {0, -300.0f * (row + 1)}, {0, 300.0f * row});
            button.AddComponent<Engine::Image>();
            rows.push_back(&button.AddComponent<Engine::Button>());
        }
        Frames(1);
    }

    // Scrolling down the column moves the content up, so this value grows: 1100 at the start of
    // the column and 3500 at its end.
    float Top(int row) const {
        return rows[static_cast<std::size_t>(row)]->GetGameObject().GetRectTransform()->WorldRect().Max().y;
    }

    Engine::ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;
    std::vector<Engine::Button*> rows;
};

TEST_F(ScrolledKeys, FocusOutOfSightScrollsIntoViewAndTheArrowsScroll) {
    // Row 6 starts 1800 units below the top, well under the 600 in view, so it can only be seen if
    // focus scrolls to it.
    eventSystem->Focus().Focus(&rows[6]->GetGameObject());
    Frames(1);
    const Engine::Rect row = rows[6]->GetGameObject().GetRectTransform()->WorldRect();
    EXPECT_GE(row.y, 500.0f - 0.5f);
    EXPECT_LE(row.Max().y, 1100.0f + 0.5f) << "row 6 in the view";

    const float before = Top(0);
    Engine::Input::Current().PushKey({Key::Down});
    Frames(1);
    EXPECT_NEAR(Top(0) - before, 60.0f, 0.5f) << "a tenth of the 600 px view";
    Engine::Input::Current().PushKey({Key::Home});
    Frames(1);
    EXPECT_NEAR(Top(0), 1100.0f, 0.5f) << "back at the top";
    // At the end the bottom of the last row meets the bottom of the view at 500.
    Engine::Input::Current().PushKey({Key::End});
    Frames(1);
    EXPECT_NEAR(rows[9]->GetGameObject().GetRectTransform()->WorldRect().y, 500.0f, 0.5f) << "at the end";

    // Row 0 is far above the view at this point, so an unwanted reveal would move the column by a
    // long way. It also keeps the focus inside the column, where the next arrow key needs it.
    eventSystem->Focus().Focus(&rows[0]->GetGameObject(), Engine::KeyboardFocus::Reveal::StayPut);
    Frames(1);
    EXPECT_NEAR(rows[9]->GetGameObject().GetRectTransform()->WorldRect().y, 500.0f, 0.5f)
        << "focus that stays put does not scroll";

    // A press on a row half out of sight takes the focus without scrolling, so that the release
    // lands where the press did.
    Engine::Input::Current().PushKey({Key::Up});
    Frames(1);
    // One step back of 60 leaves the last row at y 440 to 740, with its lowest 60 units out of
    // sight; the tap at y = 600 is on the part still showing.
    const Engine::Rect lastRow = rows[9]->GetGameObject().GetRectTransform()->WorldRect();
    ASSERT_LT(lastRow.y, 500.0f) << "the last row's bottom is out of sight";
    Testing::Counter clicks;
    rows[9]->onClick.Subscribe<&Testing::Counter::Count>(clicks);
    Tap({540, 600});
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(eventSystem->Focus().Focused(), &rows[9]->GetGameObject());
    // Compared exactly, since even a small scroll between press and release could put the release
    // on another row.
    EXPECT_EQ(rows[9]->GetGameObject().GetRectTransform()->WorldRect(), lastRow) << "nothing scrolled";
}

// A key handler that is no scroll view (a pin) and counts what reaches it.
class KeyCounter : public Engine::Behaviour, public Engine::IKeyHandler {
public:
    // Returns true for each key, so a key sent here by mistake would count as well as be answered.
    bool OnKey(const KeyEvent&) override {
        ++keys;
        return true;
    }
    int keys = 0;
};

TEST_F(ScrolledKeys, TheArrowsScrollThePageFromAFooterButtonButReachNoOtherControl) {
    // Footer and pin both stand below the view, outside the scrolled column, so neither has the
    // scroll view among its ancestors.
    GameObject& footer = Box("Back", {100, 100, 300, 100});
    auto& back = footer.AddComponent<Engine::Button>();
    KeyCounter& pin = Box("Pin", {600, 100, 100, 100}).AddComponent<KeyCounter>();
    Frames(1);
    eventSystem->Focus().Focus(&back.GetGameObject());
    const float before = Top(0);
    Engine::Input::Current().PushKey({Key::PageDown});
    Frames(1);
    // PageDown moves nine tenths of the view, 0.9 x 600 = 540, so a strip of 60 units stays in
    // sight from one page to the next.
    EXPECT_NEAR(Top(0) - before, 540.0f, 0.5f) << "most of the 600 px view";
    EXPECT_EQ(pin.keys, 0);
    // Scrolling from outside the column leaves the focus on the footer, so further keys start from
    // the same place.
    EXPECT_EQ(eventSystem->Focus().Focused(), &footer);
}

} // namespace
