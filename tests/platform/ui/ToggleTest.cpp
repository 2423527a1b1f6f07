/*
 * Checks that a toggle's value, its checkmark graphic and its change notifications stay in step,
 * whether the value is assigned or tapped. The fixture builds a toggle box under a group and
 * records each notification in a list, which the tests compare with the expected sequence.
 * Assignments pass even when interaction is off, while taps are refused by the toggle's own flag
 * or by the group's.
 */
#include "platform/ui/widgets/Toggle.h"

#include "PointerScene.h"
#include "platform/ui/drawing/CanvasGroup.h"

#include <gmock/gmock.h>

namespace {

using Engine::GameObject;

class ToggleValue : public Testing::PointerScene {
protected:
    ToggleValue()
        : group(scene().CreateUiObject("group", &canvasObject->GetTransform())),
          object(Box("toggle", {100, 100, 400, 200}, &group)),
          checkmark(*Box("checkmark", {120, 120, 50, 50}, &object).GetComponent<Engine::Image>()),
          toggle(object.AddComponent<Engine::Toggle>()) {
        toggle.SetGraphic(&checkmark);
        toggle.onValueChanged.Subscribe<&ToggleValue::Changed>(*this);
    }
    void Changed(bool isOn) { changes.push_back(isOn); }

    // Members are initialised in this order, and each needs the earlier ones: object is parented
    // to group, and checkmark and toggle are made on or under object.
    GameObject& group;
    GameObject& object;
    Engine::Image& checkmark;
    Engine::Toggle& toggle;
    std::vector<bool> changes;
};

TEST_F(ToggleValue, AssignmentNotifiesOnlyWhenTheValueChanges) {
    // Starting from off, the five writes notify at the first, third and fifth: a repeated value
    // adds no entry.
    for (const bool value : {true, true, false, false, true})
        toggle.SetIsOn(value);
    EXPECT_THAT(changes, testing::ElementsAre(true, false, true));
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(ToggleValue, AssignmentIgnoresInteractable) {
    toggle.SetInteractable(false);
    toggle.SetIsOn(true);
    group.AddComponent<Engine::CanvasGroup>().SetInteractable(false);
    toggle.SetIsOn(false);
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST_F(ToggleValue, AssignmentWithoutNotifyChangesTheValueQuietly) {
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(checkmark.Enabled());
    EXPECT_TRUE(changes.empty());
    toggle.SetIsOn(true);
    EXPECT_TRUE(changes.empty()) << "already on";
}

TEST_F(ToggleValue, TheCheckmarkShowsWhileOn) {
    EXPECT_FALSE(checkmark.Enabled());
    toggle.SetIsOn(true);
    EXPECT_TRUE(checkmark.Enabled());
    toggle.SetIsOn(false);
    EXPECT_FALSE(checkmark.Enabled());
}

TEST_F(ToggleValue, ATapFlipsAnActiveInteractableToggle) {
    Tap({300, 250});
    Tap({300, 250});
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
    Tap({130, 130});
    EXPECT_THAT(changes, testing::ElementsAre(true, false, true))
        << "a tap on the checkmark counts for the toggle";
}

TEST_F(ToggleValue, ATapOnAToggleThatIsNotInteractableIsRefused) {
    toggle.SetInteractable(false);
    Tap({300, 250});
    EXPECT_FALSE(toggle.IsOn());
    // The toggle's own flag goes back on, so the second tap can be refused only because of the
    // group above it.
    toggle.SetInteractable(true);
    group.AddComponent<Engine::CanvasGroup>().SetInteractable(false);
    Tap({300, 250});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(changes.empty());
}

} // namespace
