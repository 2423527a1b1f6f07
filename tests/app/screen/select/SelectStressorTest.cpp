/*
 * Follows one selection entry from its toggle to the player's selection. The stressor set on the
 * entry supplies the label text, and a change of state recolours the label and adds or removes
 * that stressor. Tests call the handler directly or go through the toggle, then read the chosen
 * keywords back.
 */
#include "SelectPageScene.h"
#include "support/Counter.h"

namespace {

class SelectEntry : public Testing::SelectPageScene {
protected:
    SelectEntry() { pageObject.SetActive(true); }

    SelectStressor& entry = Entry(0);
    Stressor& first = catalogue[0];
    Stressor& second = catalogue[1];
};

TEST_F(SelectEntry, SetStressorShowsTheFullNameAndKeepsTheColour) {
    // Coloured first, so that a SetStressor that reset the colour would be noticed.
    entry.Label()->SetColor(Selected);
    entry.SetStressor(second);
    EXPECT_EQ(entry.GetStressor(), &second);
    EXPECT_EQ(entry.Label()->GetText(), "Full name of k1");
    EXPECT_EQ(entry.Label()->GetColor(), Selected);
}

TEST_F(SelectEntry, OnSelectChangedColoursTheLabelThenChangesTheSelection) {
    entry.SetStressor(first);
    entry.OnSelectChanged(true);
    EXPECT_EQ(entry.Label()->GetColor(), Selected);
    EXPECT_EQ(ChosenKeywords(), std::vector<std::string>{"k0"});
    entry.OnSelectChanged(false);
    EXPECT_EQ(entry.Label()->GetColor(), Unselected);
    EXPECT_TRUE(Player::SelectedStressors().empty());
}

TEST_F(SelectEntry, ItsToggleDrivesIt) {
    entry.SetStressor(first);
    ToggleOf(0).SetIsOn(true);
    EXPECT_EQ(ChosenKeywords(), std::vector<std::string>{"k0"});
    ToggleOf(0).SetIsOn(false);
    EXPECT_TRUE(Player::SelectedStressors().empty());
}

TEST_F(SelectEntry, WithoutAStressorItOnlyChangesColour) {
    // This second component is never given a stressor, so the selection must stay absent rather
    // than become an empty list, and no unselect event may be raised.
    SelectStressor& bare = pageObject.AddComponent<SelectStressor>();
    Testing::Counter raises;
    Player::OnStressorUnselected.Subscribe<&Testing::Counter::Count>(raises);
    bare.OnSelectChanged(true);
    bare.OnSelectChanged(false);
    Player::OnStressorUnselected.Unsubscribe<&Testing::Counter::Count>(raises);
    EXPECT_FALSE(Player::StressorsSelected().has_value());
    EXPECT_EQ(raises.count, 0);
}

} // namespace
