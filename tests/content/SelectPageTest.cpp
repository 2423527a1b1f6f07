/*
 * Drives the selection page of the built scene: which stressors it offers, when its Next button
 * unlocks and what happens when the catalogue is short. Each test works on its own copy of the
 * content folder, so it can replace the catalogue without touching the authored files. The order
 * is fixed: WriteCatalogue if wanted, then Build, which reads the folder, then EnterSelection,
 * after which the list can be read through Offered. Choices are made by switching the entries'
 * toggles, and their effect is read from the page's buttons and toggles.
 */
#include "content/SelectPage.h"

#include "ContentFixture.h"
#include "app/MenuController.h"
#include "app/Player.h"
#include "app/screen/select/MenuScreenSelect.h"
#include "app/screen/select/SelectStressor.h"
#include "content/QuintaraSceneBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/UiSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "support/TestWorld.h"

#include <fstream>
#include <set>

namespace {

using Corvane::Quintara::MenuController;
using Corvane::Quintara::Player;
using Corvane::Quintara::Content::QuintaraSceneBuilder;
using Corvane::Quintara::Content::SelectPage;
using Corvane::Quintara::Screen::MenuScreenSelect;
using Corvane::Quintara::Screen::SelectStressor;

constexpr const char* Entries = "Canvas/Screens/Select/List/Viewport/Content";

// The authored scene, from a copy of the content whose catalogue a test may replace, with a fixed
// shuffle.
class SelectPageScene : public Testing::TestWorld {
protected:
    // One folder per test: CTest runs them side by side.
    SelectPageScene()
        : m_Directory(std::filesystem::temp_directory_path() /
                      (std::string("quintara-select-") +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        Engine::UiSystem::Install(world);
        // A fixed seed gives the same draws in each run, so a test that compares two offered
        // subsets cannot pass one time and fail the next.
        world.SharedRandom() = Engine::Random(7);
        // Clears what an earlier run may have left if it ended before the destructor, so no old
        // file mixes with the fresh copy.
        std::filesystem::remove_all(m_Directory);
        std::filesystem::copy(Testing::ContentDirectory(), m_Directory,
                              std::filesystem::copy_options::recursive);
    }
    ~SelectPageScene() override { std::filesystem::remove_all(m_Directory); }

    // A catalogue of `count` entries named "Estressor i" with the keyword "chave i".
    void WriteCatalogue(int count) const {
        // Opening for output empties the copied catalogue, and leaving the function closes and
        // flushes the new one. It must therefore be called before Build. The catalogue reader
        // refuses fewer than five entries, so count has to be 5 or more.
        std::ofstream file(m_Directory / "stressors.json");
        file << R"({"stressors": [)";
        // The comma goes in front of each entry but the first, since JSON allows none after the
        // last.
        for (int i = 0; i < count; ++i)
            file << (i ? "," : "") << R"({"keyword": "chave )" << i << R"(", "fullName": "Estressor )" << i
                 << R"(", "type": "INTERNO"})";
        file << "]}";
    }

    void Build() {
        QuintaraSceneBuilder::Build(world, m_Directory);
        Frames(2);
    }

    // The first path segment picks the root object and the rest is looked up below it:
    // "Canvas/Screens/Select" searches the root Canvas for "Screens/Select". A path without a
    // slash means the root itself. The result is null when nothing matches, so callers that
    // dereference it directly need a path that exists.
    Engine::GameObject* Find(std::string_view path) {
        const std::string_view rootName = path.substr(0, path.find('/'));
        for (Engine::GameObject* root : scene().RootGameObjects()) {
            if (root->Name() != rootName)
                continue;
            if (rootName.size() == path.size())
                return root;
            if (Engine::Transform* found = root->GetTransform().Find(path.substr(rootName.size() + 1)))
                return &found->GetGameObject();
        }
        return nullptr;
    }
    MenuController& Controller() { return *Find("MenuController")->GetComponent<MenuController>(); }
    MenuScreenSelect& Page() { return *Find("Canvas/Screens/Select")->GetComponent<MenuScreenSelect>(); }

    // The entries' labels in list order.
    std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (Engine::Transform* entry : Find(Entries)->GetTransform().Children())
            names.push_back(entry->GetGameObject().GetComponent<SelectStressor>()->Label()->GetText());
        return names;
    }

    void EnterSelection() {
        Controller().ChangeScreen(2, false);
        Frames(2);
    }

private:
    std::filesystem::path m_Directory;
};

TEST_F(SelectPageScene, OffersTwelveOfTheCatalogueWithNextLockedUntilFiveAreChosen) {
    Build();
    EnterSelection();
    const std::vector<std::string> offered = Offered();
    ASSERT_EQ(offered.size(), SelectPage::ListLength);
    EXPECT_EQ(std::set(offered.begin(), offered.end()).size(), offered.size()) << "each entry once";
    for (std::size_t index = 0; index < offered.size(); ++index) {
        // Entry names have two digits: index 7 gives "Entry0" and "7", index 10 gives "Entry1" and
        // "0". This works up to index 19, enough for the twelve entries.
        const std::string name = (index < 10 ? "Entry0" : "Entry1") + std::to_string(index % 10);
        const Engine::GameObject* entry = Find(std::string(Entries) + "/" + name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_NE(entry->GetComponent<Engine::Toggle>(), nullptr) << "the toggle is on the entry itself";
        EXPECT_EQ(entry->GetComponent<SelectStressor>()->Label().Get(),
                  Find(std::string(Entries) + "/" + name + "/Label")->GetComponent<Engine::Text>());
    }
    Engine::Button* next = Find("Canvas/Screens/Select/Next")->GetComponent<Engine::Button>();
    EXPECT_EQ(Page().NextButton().Get(), next);
    EXPECT_FALSE(next->Interactable());
    EXPECT_EQ(Page().MaxSelections(), 5);
    // Exactly as many toggles as MaxSelections allows, spread over the list from its first entry
    // to its last.
    for (const char* entry : {"Entry00", "Entry03", "Entry05", "Entry07", "Entry11"})
        Find(std::string(Entries) + "/" + entry)->GetComponent<Engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(next->Interactable());
}

TEST_F(SelectPageScene, EachAssessmentOffersADifferentSubset) {
    Build();
    EnterSelection();
    const std::vector<std::string> first = Offered();
    // The random source is not seeded again here, so the second list comes from later draws of the
    // same sequence.
    Controller().Reset();
    EnterSelection();
    const std::vector<std::string> second = Offered();
    // Compared as sets, so the same twelve stressors in another order would not count as a
    // different subset.
    EXPECT_NE(std::set(first.begin(), first.end()), std::set(second.begin(), second.end()));
    EXPECT_TRUE(Player::SelectedStressors().empty());
}

// The list offers no more than there are stressors: no entry shows nothing or a stale name.
TEST_F(SelectPageScene, AShorterCatalogueGivesAShorterList) {
    // Seven lies between the five that must be chosen and the twelve the list can hold, so the
    // list is short yet Next can still be unlocked.
    WriteCatalogue(7);
    Build();
    EnterSelection();
    const std::vector<std::string> offered = Offered();
    std::set<std::string> expected;
    for (int i = 0; i < 7; ++i)
        expected.insert("Estressor " + std::to_string(i));
    EXPECT_EQ(offered.size(), 7u);
    // The labels show the full name, "Estressor 3", and not the keyword, "chave 3". Comparing sets
    // leaves the shuffled order out of it.
    EXPECT_EQ(std::set(offered.begin(), offered.end()), expected);
    const auto& entries = Find(Entries)->GetTransform().Children();
    for (std::size_t index = 0; index < 5; ++index)
        entries[index]->GetGameObject().GetComponent<Engine::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(Page().NextButton()->Interactable());
    // With five chosen the limit is reached, so the remaining two of the seven, at positions 5 and
    // 6, can no longer be switched on.
    for (std::size_t index = 5; index < entries.size(); ++index)
        EXPECT_FALSE(entries[index]->GetGameObject().GetComponent<Engine::Toggle>()->Interactable()) << index;
}

} // namespace
