/*
 * Checks the process-wide list of chosen stressors held by Player, the notifications raised when
 * it changes, and the two influence queries that read it. The fixture owns the entries while
 * Player's list only points at them, so the list is reset before and after each test. Notification
 * tests count raises with small handler objects that subscribe to the static notifications. The
 * parameterized suite fills the list from a table and compares both the answer and the logged line
 * of each query.
 */
#include "app/Player.h"

#include "support/TestWorld.h"

#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Corvane::Quintara::Player;
using Corvane::Quintara::Stressors::Stressor;

// Every ordered comparison with NaN is false, so an entry holding it falls on neither side of a
// threshold.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Counts raises of one of the selection's notifications while it is alive.
class RaiseCounter {
public:
    // The subscription is bound to this object's address, so a counter has to stay where it was
    // built until it is destroyed.
    explicit RaiseCounter(Engine::Notification<>& notification) : m_Notification(notification) {
        m_Notification.Subscribe<&RaiseCounter::Count>(*this);
    }
    // The notification outlives the test, so leaving the handler in place would let a later raise
    // call into a dead local.
    ~RaiseCounter() { m_Notification.Unsubscribe<&RaiseCounter::Count>(*this); }
    void Count() { ++raises; }
    int raises = 0;

private:
    Engine::Notification<>& m_Notification;
};

// The selection is process-wide: every test starts from a missing list.
class Selection : public Testing::TestWorld {
protected:
    Selection() { Player::SetStressorsSelected(std::nullopt); }
    // Runs before `catalogue` is destroyed, so the list never points at entries that are gone. It
    // goes back to missing, not to empty, because the tests tell those two states apart.
    ~Selection() override { Player::SetStressorsSelected(std::nullopt); }

    Stressor& Entry(const std::string& keyword, float myInfluence = 0.0f) {
        Stressor& entry =
            catalogue.emplace_back(keyword, keyword + " in full", Stressor::StressType::INTERNO);
        entry.SetMyInfluence(myInfluence);
        return entry;
    }
    // Copies the keywords in list order, repeats included, so one comparison checks order,
    // membership and duplicates together.
    static std::vector<std::string> Keywords() {
        std::vector<std::string> keywords;
        for (const Stressor* stressor : Player::SelectedStressors())
            keywords.push_back(stressor->Keyword());
        return keywords;
    }

    std::deque<Stressor> catalogue; // entries never move once made
};

TEST_F(Selection, KeepsTheOrderOfChoiceAcrossARemovalAndRaisesOncePerCall) {
    RaiseCounter selected(Player::OnStressorSelected);
    RaiseCounter unselected(Player::OnStressorUnselected);
    Stressor& a = Entry("A");
    Stressor& b = Entry("B");
    Stressor& c = Entry("C");
    Stressor& d = Entry("D");
    Player::SelectStressor(a);
    Player::SelectStressor(b);
    Player::SelectStressor(c);
    Player::UnselectStressor(b);
    Player::SelectStressor(d);
    // Removing B closes the gap and D goes to the end: A, B, C becomes A, C and then A, C, D.
    EXPECT_EQ(Keywords(), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(Player::StressorsSelected()->front(), &a) << "the list refers to the entries themselves";
    EXPECT_EQ(selected.raises, 4);
    EXPECT_EQ(unselected.raises, 1);
}

TEST_F(Selection, UnselectingWhatIsNotThereChangesNothingButStillRaises) {
    RaiseCounter unselected(Player::OnStressorUnselected);
    Stressor& chosen = Entry("chosen");
    Stressor& other = Entry("other");
    // No list exists yet at this point; the second removal below covers a list that exists but
    // lacks the entry.
    Player::UnselectStressor(other);
    EXPECT_FALSE(Player::StressorsSelected().has_value()) << "removal does not create the list";
    Player::SelectStressor(chosen);
    Player::UnselectStressor(other);
    EXPECT_EQ(Keywords(), (std::vector<std::string>{"chosen"}));
    EXPECT_EQ(unselected.raises, 2);
}

TEST_F(Selection, UnselectRemovesOnlyTheFirstOccurrence) {
    Stressor& twice = Entry("twice");
    Stressor& between = Entry("between");
    Player::SelectStressor(twice);
    Player::SelectStressor(between);
    Player::SelectStressor(twice);
    Player::UnselectStressor(twice);
    // From twice, between, twice the entry at the front goes. Removing the last occurrence would
    // leave twice, between, and removing both would leave between alone.
    EXPECT_EQ(Keywords(), (std::vector<std::string>{"between", "twice"}));
}

TEST_F(Selection, ClearCreatesAMissingListAndEmptiesAnExistingOneInPlaceWithoutRaising) {
    RaiseCounter selected(Player::OnStressorSelected);
    RaiseCounter unselected(Player::OnStressorUnselected);
    Player::ClearStressorsSelected();
    ASSERT_TRUE(Player::StressorsSelected().has_value());
    EXPECT_TRUE(Player::StressorsSelected()->empty());

    // Five selections guarantee a capacity of at least five, which the check after the clear
    // relies on.
    for (const char* keyword : {"1", "2", "3", "4", "5"})
        Player::SelectStressor(Entry(keyword));
    // The vector's address inside the optional would stay the same even if a new vector were put
    // there, so the capacity is compared as well.
    const Player::StressorList* before = &*Player::StressorsSelected();
    Player::ClearStressorsSelected();
    EXPECT_EQ(&*Player::StressorsSelected(), before);
    EXPECT_TRUE(Player::StressorsSelected()->empty());
    EXPECT_GE(Player::StressorsSelected()->capacity(), 5u) << "emptied, not replaced";
    EXPECT_EQ(selected.raises, 5);
    EXPECT_EQ(unselected.raises, 0);
}

// Unsubscribes itself the first time it is called.
struct Quitter {
    void Handle() {
        ++calls;
        // Changes the handler list while the raise that called this handler is still going through
        // it.
        Player::OnStressorSelected.Unsubscribe<&Quitter::Handle>(*this);
    }
    int calls = 0;
};

TEST_F(Selection, HandlerThatUnsubscribesItselfMidRaiseStillLetsTheOthersRunAndIsNotCalledAgain) {
    Quitter quitter;
    // Subscribed ahead of the counter, so if the removal made the raise skip the following
    // handler, `after` would miss its first count.
    Player::OnStressorSelected.Subscribe<&Quitter::Handle>(quitter);
    RaiseCounter after(Player::OnStressorSelected);
    Player::SelectStressor(Entry("first"));
    EXPECT_EQ(quitter.calls, 1);
    EXPECT_EQ(after.raises, 1);
    Player::SelectStressor(Entry("second"));
    EXPECT_EQ(quitter.calls, 1);
    EXPECT_EQ(after.raises, 2);
}

// One row of the query table. Entries are named A to E by position, so a row can hold at most five
// influences.
struct QueryCase {
    std::string name;
    std::optional<std::vector<float>> myInfluences; // none: no list at all
    bool more;
    std::vector<std::string> moreLog;
    bool less;
    std::vector<std::string> lessLog;
};

class InfluenceQueries : public Selection, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(InfluenceQueries, AnswerAndLogTheFirstQualifyingEntryOnly) {
    const QueryCase& c = GetParam();
    if (c.myInfluences) {
        // Creates the list even when the row has no influences, which is what separates EmptyList
        // from NoList.
        Player::ClearStressorsSelected();
        const std::string names = "ABCDE";
        for (std::size_t i = 0; i < c.myInfluences->size(); ++i)
            Player::SelectStressor(Entry(std::string(1, names[i]), (*c.myInfluences)[i]));
    }
    EXPECT_EQ(Player::HasAnyMoreInfluence(), c.more);
    EXPECT_EQ(log.Messages(), c.moreLog);
    // Drops the lines of the first query so that `lessLog` is compared with the second query's
    // output alone.
    log.Clear();
    EXPECT_EQ(Player::HasAnyLessInfluence(), c.less);
    EXPECT_EQ(log.Messages(), c.lessLog);
}

// The boundary is 0.5, and 0.5 itself counts as more. In FirstQualifyingOnly, 0.2 is passed over,
// 0.573 is logged as B with 57.3%, and 0.9 would qualify but is not logged. The row names become
// part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfluenceQueries,
    ::testing::Values(
        QueryCase{"NoList", std::nullopt, false, {}, false, {}},
        QueryCase{"EmptyList", std::vector<float>{}, false, {}, false, {}},
        QueryCase{"HalfCountsAsMore",
                  std::vector<float>{0.5f, 0.2f},
                  true,
                  {"MORE Stressor A - 50%"},
                  true,
                  {"LESS Stressor B - 20%"}},
        QueryCase{
            "AllAtOrAboveHalf", std::vector<float>{0.9f, 0.5f}, true, {"MORE Stressor A - 90%"}, false, {}},
        QueryCase{
            "AllBelowHalf", std::vector<float>{0.1f, 0.499f}, false, {}, true, {"LESS Stressor A - 10%"}},
        QueryCase{"FirstQualifyingOnly",
                  std::vector<float>{0.2f, 0.573f, 0.9f},
                  true,
                  {"MORE Stressor B - 57.3%"},
                  true,
                  {"LESS Stressor A - 20%"}},
        QueryCase{"NaNQualifiesForNeither", std::vector<float>{NaN}, false, {}, false, {}}),
    [](const ::testing::TestParamInfo<QueryCase>& param) { return param.param.name; });

// Two identical calls must leave two identical lines: the answer is neither remembered nor logged
// just once.
TEST_F(Selection, QueriesLogAgainEachTimeTheyAreAsked) {
    Player::SelectStressor(Entry("Casa", 0.7f));
    EXPECT_TRUE(Player::HasAnyMoreInfluence());
    EXPECT_TRUE(Player::HasAnyMoreInfluence());
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"MORE Stressor Casa - 70%", "MORE Stressor Casa - 70%"}));
}

} // namespace
