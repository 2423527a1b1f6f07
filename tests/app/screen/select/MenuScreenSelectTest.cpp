/*
 * Checks the page on which five stressors are chosen, in three states: choosing, full and away. A
 * tap changes an entry's toggle, which changes the player's selection; the selection's
 * notifications then update the counter, the pentagon preview, the locks and the next button.
 * Leaving the page removes its handlers, and opening it again rebuilds the display from the
 * selection. Tests must open the page before tapping, because opening is what gives the entries
 * their stressors and subscribes the handlers.
 */
#include "SelectPageScene.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

using Corvane::Quintara::Player;

// ASCII capitals, for the plain test keywords ("k5" -> "K5").
std::string Capitals(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which
    // the bytes of accented letters can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// LabelColor is made public because the probe struct in one of the tests calls it from outside the
// class hierarchy.
class SelectPage : public Testing::SelectPageScene {
public:
    using SelectPageScene::LabelColor;

protected:
    using SelectPageScene::SelectPageScene;

    // Five entries in an order that is not the list's, the accented keyword chosen last.
    std::vector<int> FiveInMixedOrder() {
        // The shuffle puts the accented keyword at a different index from run to run, so it has to
        // be searched for. The page must be open and the keyword among the shown entries, or the
        // loop would run past them.
        int accented = 0;
        while (KeywordOfEntry(accented) != "trânsito")
            ++accented;
        std::vector<int> order;
        // Takes four other entries from the end of the list downwards. With the accented one at 5,
        // the result is 7, 6, 4, 3, 5.
        for (int index = 7; order.size() < 4; --index)
            if (index != accented)
                order.push_back(index);
        order.push_back(accented);
        return order;
    }
    // A tap toggles, so the indices must be of entries that are still off; tapping a chosen one
    // would remove it.
    void Choose(const std::vector<int>& order) {
        for (int index : order)
            Tap(index);
    }
    std::vector<std::string> CornersFor(const std::vector<int>& order) {
        std::vector<std::string> texts;
        // Capitals handles ASCII only, so the accented keyword is spelled out here.
        for (int index : order)
            texts.push_back(KeywordOfEntry(index) == "trânsito" ? "TRÂNSITO"
                                                                : Capitals(KeywordOfEntry(index)));
        // Pads with empty strings, because the preview has five corners whatever the number of
        // choices.
        texts.resize(5);
        return texts;
    }
    std::vector<bool> OnlyOnesThatAreOn() {
        std::vector<bool> flags;
        for (int index = 0; index < 8; ++index)
            flags.push_back(ToggleOf(index).IsOn());
        return flags;
    }
    // The counter's background changes together with the lock state: it has the unlocked sprite
    // only when five are chosen.
    void ExpectCounter(const std::string& text, bool unlockedBackground) {
        EXPECT_EQ(counter->GetText(), text);
        EXPECT_EQ(counterBg->GetSprite(), unlockedBackground ? unlocked : locked);
    }
    // The page's handlers on the selection's two notifications.
    static std::pair<std::size_t, std::size_t> Subscribed() {
        // The notifications are static, so the counts include every subscriber in the process and
        // not just this page.
        return {Player::OnStressorSelected.Count(), Player::OnStressorUnselected.Count()};
    }
};

// Eight entries on the page over a catalogue of twelve, so a shuffle also decides which stressors
// are shown at all.
class SelectPageOverALargerCatalogue : public SelectPage {
protected:
    SelectPageOverALargerCatalogue() : SelectPage(8, 12) {}
};

const std::vector<bool> AllEight(8, true);

TEST_F(SelectPageOverALargerCatalogue, FirstActivationShowsTheShuffledCatalogueWithNothingChosen) {
    Open();
    const auto& shuffled = page->AllStressors();
    ASSERT_EQ(shuffled.size(), 12u);
    // The set drops repeated pointers, so twelve survivors out of twelve mean that no stressor
    // appears twice.
    std::set<const Stressor*> distinct(shuffled.begin(), shuffled.end());
    EXPECT_EQ(distinct.size(), 12u) << "a reordering of the catalogue, nothing lost or doubled";
    for (int index = 0; index < 8; ++index) {
        // Entries take the first eight of the shuffled list in order; the last four are not shown.
        EXPECT_EQ(Entry(index).GetStressor(), shuffled[static_cast<std::size_t>(index)]) << index;
        EXPECT_EQ(Entry(index).Label()->GetText(), Entry(index).GetStressor()->FullName());
        EXPECT_FALSE(ToggleOf(index).IsOn());
    }
    EXPECT_EQ(Interactable(), AllEight);
    ExpectCounter("0", false);
    EXPECT_EQ(Corners(), std::vector<std::string>(5));
    EXPECT_FALSE(next->Interactable());
    EXPECT_FALSE(page->IsNewSession());
}

TEST_F(SelectPage, ChoosingTheMaximumLocksTheEntriesThatAreOffAndUnlocksNext) {
    Open();
    const std::vector<int> order = FiveInMixedOrder();
    // The first four choices move nothing but the counter and the preview. The lock, the sprite
    // and the next button all wait for the fifth.
    for (std::size_t chosen = 0; chosen < 4; ++chosen) {
        Tap(order[chosen]);
        ExpectCounter(std::to_string(chosen + 1), false);
        EXPECT_EQ(Interactable(), AllEight);
        EXPECT_FALSE(next->Interactable());
    }
    Tap(order[4]);
    ExpectCounter("5", true);
    const std::vector<bool> interactable = Interactable();
    // When full, an entry can be tapped exactly if it is on, which leaves removal as the only
    // possible change.
    EXPECT_EQ(interactable, OnlyOnesThatAreOn());
    EXPECT_EQ(std::count(interactable.begin(), interactable.end(), true), 5);
    EXPECT_TRUE(next->Interactable());
    EXPECT_EQ(Corners(), CornersFor(order)) << "in the order of choice, the fifth on corner 4";
    EXPECT_EQ(Corners()[4], "TRÂNSITO");
}

TEST_F(SelectPage, LockedEntriesRefuseTapsAndChosenOnesCanStillBeRemoved) {
    Open();
    Choose({0, 1, 2, 3, 4});
    // A locked entry ignores the tap, so a sixth stressor never reaches the selection. Entry 2 is
    // on and therefore still reacts.
    Tap(6);
    EXPECT_FALSE(ToggleOf(6).IsOn());
    EXPECT_EQ(Player::SelectedStressors().size(), 5u);
    Tap(2);
    EXPECT_FALSE(ToggleOf(2).IsOn());
    EXPECT_EQ(Player::SelectedStressors().size(), 4u);
}

TEST_F(SelectPage, RemovingAnyWhileFullUnlocksEveryEntryAndMovesTheLaterKeywordsDown) {
    Open();
    const std::vector<int> order = FiveInMixedOrder();
    Choose(order);
    // Removes the second of five, so the later three each move down one corner and the last corner
    // becomes empty.
    Tap(order[1]);
    EXPECT_EQ(Interactable(), AllEight);
    EXPECT_FALSE(next->Interactable());
    ExpectCounter("4", false);
    EXPECT_EQ(Corners(), CornersFor({order[0], order[2], order[3], order[4]}));
    EXPECT_EQ(LabelColor(order[1]), Unselected);

    // A different fifth fills the pentagon again.
    int other = 0;
    // Finds the lowest index outside the original order. That order still contains the removed
    // entry, so the fifth choice is a different one.
    while (std::find(order.begin(), order.end(), other) != order.end())
        ++other;
    Tap(other);
    ExpectCounter("5", true);
    EXPECT_TRUE(next->Interactable());
    EXPECT_FALSE(ToggleOf(order[1]).Interactable()) << "the removed one is locked with the others";
    // The new choice goes to the end and does not take the place of the removed one.
    EXPECT_EQ(Corners(), CornersFor({order[0], order[2], order[3], order[4], other}));
}

TEST_F(SelectPage, RemovingWhileChoosingChangesOnlyTheCounterAndThePreview) {
    Open();
    Choose({5, 2, 7});
    // The middle choice goes, so 7 moves up behind 5. The page was not full, so there is no lock
    // to lift.
    Tap(2);
    ExpectCounter("2", false);
    EXPECT_EQ(Corners(), CornersFor({5, 7}));
    EXPECT_EQ(Interactable(), AllEight);
    EXPECT_FALSE(next->Interactable());
}

TEST_F(SelectPage, EachEntryIsColouredBeforeAnyHandlerOfTheSelectionRuns) {
    struct Probe {
        SelectPage* test;
        int entry;
        std::vector<Engine::Color> seen;
        // Records the label's colour at the moment of the notification. If the colour changed only
        // afterwards, the list would hold the two colours in reverse.
        void Read() { seen.push_back(test->LabelColor(entry)); }
    } probe{this, 3, {}};
    Open();
    // Called while the selection raises, which happens within the entry's OnSelectChanged.
    Player::OnStressorSelected.Subscribe<&Probe::Read>(probe);
    Player::OnStressorUnselected.Subscribe<&Probe::Read>(probe);
    Tap(3);
    Tap(3);
    // The probe is a local object while the notifications outlive the test, so a subscription left
    // behind would point to a destroyed object.
    Player::OnStressorSelected.Unsubscribe<&Probe::Read>(probe);
    Player::OnStressorUnselected.Unsubscribe<&Probe::Read>(probe);
    EXPECT_EQ(probe.seen, (std::vector<Engine::Color>{Selected, Unselected}));
}

// Which of the page's handlers listen, by state: choosing has NewStressorSelected, UpdateCount and
// UpdateQuintara on the selection and the two updates on the removal; full swaps
// NewStressorSelected for StressorUnselected; away has none.
TEST_F(SelectPage, TheHandlersFollowTheState) {
    using Counts = std::pair<std::size_t, std::size_t>;
    // The first number counts handlers on choosing and the second those on removal.
    EXPECT_EQ(Subscribed(), (Counts{0, 0})) << "away before the first visit";
    Open();
    EXPECT_EQ(Subscribed(), (Counts{3, 2})) << "choosing";
    Choose({0, 1, 2, 3, 4});
    EXPECT_EQ(Subscribed(), (Counts{2, 3})) << "full";
    Leave();
    EXPECT_EQ(Subscribed(), (Counts{0, 0})) << "away";
    Open();
    // Opening with five already chosen goes straight to the full state instead of passing for a
    // page that is still choosing.
    EXPECT_EQ(Subscribed(), (Counts{2, 3})) << "full again";
    Tap(0);
    EXPECT_EQ(Subscribed(), (Counts{3, 2})) << "choosing again";
    Leave();
    Open();
    // The counts would grow with each visit if leaving did not remove the handlers.
    EXPECT_EQ(Subscribed(), (Counts{3, 2})) << "choosing again after a visit away";
}

TEST_F(SelectPage, ChangesWhileAwayReachNothingOfThePage) {
    Open();
    Choose({0, 1});
    Leave();
    // The stressor is removed directly from the player, not by a tap, as another screen could do
    // it. The counter keeps its old text until the next opening recomputes it.
    Player::UnselectStressor(*Entry(0).GetStressor());
    EXPECT_EQ(counter->GetText(), "2");
    Open();
    ExpectCounter("1", false);
}

// Holds entry indices in the order they are tapped; five of them put the page in the full state.
struct ComingBackCase {
    const char* name;
    std::vector<int> chosen;
};

class SelectPageComingBack : public SelectPage, public ::testing::WithParamInterface<ComingBackCase> {};

TEST_P(SelectPageComingBack, KeepsTheChoiceItsOrderTheTogglesTheirColoursAndTheButton) {
    const std::vector<int>& chosen = GetParam().chosen;
    const bool full = chosen.size() == 5;
    Open();
    Choose(chosen);
    // Both lists are taken before leaving. Comparing the keywords as a sequence also catches a
    // selection that was rebuilt in another order.
    const std::vector<std::string> keywords = ChosenKeywords();
    const std::vector<bool> interactable = Interactable();
    Leave();
    Open();
    EXPECT_EQ(ChosenKeywords(), keywords);
    EXPECT_EQ(Interactable(), interactable);
    for (int index = 0; index < 8; ++index) {
        const bool on = std::find(chosen.begin(), chosen.end(), index) != chosen.end();
        EXPECT_EQ(ToggleOf(index).IsOn(), on) << index;
        EXPECT_EQ(LabelColor(index), on ? Selected : Unselected) << index;
    }
    EXPECT_EQ(next->Interactable(), full);
    ExpectCounter(std::to_string(chosen.size()), full);
    EXPECT_EQ(Corners(), CornersFor(chosen));

    // And it goes on from the state it was left in.
    if (full) {
        // From the full state, one removal must lift the lock, which shows that the right handlers
        // were subscribed again.
        Tap(chosen.front());
        EXPECT_EQ(Interactable(), AllEight);
        EXPECT_FALSE(next->Interactable());
    } else {
        // The three chosen entries plus 6 and 7 make five, so those two indices must not occur in
        // the case itself.
        Choose({6, 7});
        EXPECT_TRUE(next->Interactable());
        EXPECT_EQ(Interactable(), OnlyOnesThatAreOn());
    }
}

// The indices are deliberately not ascending, so restoring the toggles in list order would change
// the keywords and corners.
INSTANTIATE_TEST_SUITE_P(Cases, SelectPageComingBack,
                         ::testing::Values(ComingBackCase{"WithTheMaximumChosen", {4, 0, 3, 1, 2}},
                                           ComingBackCase{"WithFewerChosen", {5, 1, 3}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SelectPage, EnteringAgainBeforeAnythingWasEverChosenCountsNothing) {
    Open();
    Leave();
    // An empty optional means that no selection was ever started, which differs from a selection
    // that has been emptied.
    EXPECT_FALSE(Player::StressorsSelected().has_value())
        << "switching off toggles that are off raises nothing";
    Open();
    ExpectCounter("0", false);
    EXPECT_EQ(Corners(), std::vector<std::string>(5));
}

TEST_F(SelectPageOverALargerCatalogue, ANewAssessmentClearsEveryToggleAndOffersAFreshShuffle) {
    Open();
    Choose({0, 1, 2, 3, 4});
    // A copy, not a reference, since the page's own list is reordered by the next opening.
    const std::vector<Stressor*> before = page->AllStressors();
    Leave();
    // The new assessment starts while the page is away; the opening that follows clears the
    // toggles and shuffles again.
    NewAssessment();
    EXPECT_TRUE(page->IsNewSession());
    Open();
    EXPECT_NE(page->AllStressors(), before) << "one order in 12! repeats";
    for (int index = 0; index < 8; ++index) {
        EXPECT_FALSE(ToggleOf(index).IsOn()) << index;
        EXPECT_EQ(LabelColor(index), Unselected) << index;
        EXPECT_EQ(Entry(index).GetStressor(), page->AllStressors()[static_cast<std::size_t>(index)]);
    }
    EXPECT_TRUE(Player::SelectedStressors().empty());
    EXPECT_EQ(Interactable(), AllEight);
    EXPECT_FALSE(next->Interactable());
    ExpectCounter("0", false);
    EXPECT_EQ(Corners(), std::vector<std::string>(5));
    // The page was full when it was left, so these counts show that it came back in the choosing
    // state.
    EXPECT_EQ(Subscribed(), (std::pair<std::size_t, std::size_t>{3, 2}));
}

TEST_F(SelectPage, ResetChangesNothingUntilTheNextActivation) {
    Open();
    Choose({0, 1, 2, 3, 4});
    // Called on an open, full page: the selection, toggles, button and counter must all stay as
    // they are.
    page->Reset();
    EXPECT_EQ(Player::SelectedStressors().size(), 5u);
    EXPECT_TRUE(ToggleOf(0).IsOn());
    EXPECT_TRUE(next->Interactable());
    ExpectCounter("5", true);
}

TEST_F(SelectPage, HasStressorComparesKeywordsInCapitals) {
    Open();
    int accented = 0;
    while (KeywordOfEntry(accented) != "trânsito")
        ++accented;
    EXPECT_FALSE(page->HasStressor("trânsito")) << "nothing chosen";
    Tap(accented);
    EXPECT_TRUE(page->HasStressor("TRÂNSITO"));
    // Both sides are put in capitals before the comparison, so case does not matter, including
    // that of the accented letter.
    EXPECT_TRUE(page->HasStressor("Trânsito"));
    EXPECT_FALSE(page->HasStressor("TRANSITO")) << "the accent counts";
}

TEST(SelectPageWithoutSettings, ChoosesFiveUnlessAuthoredOtherwise) {
    // A default-constructed page already has the limit, with no scene and no activation.
    EXPECT_EQ(Corvane::Quintara::Screen::MenuScreenSelect().MaxSelections(), 5);
}

} // namespace
