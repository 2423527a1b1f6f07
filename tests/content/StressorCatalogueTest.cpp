/*
 * Checks how the stressor catalogue is read from JSON, what it refuses and how it is tied to the
 * player's selection. Most tests build a catalogue from text through FromText, with WithEntry
 * placing one entry under test before five good ones; the first test loads the authored file. The
 * catalogue hands out pointers to its own entries, so a rating written through one is seen by
 * later readers, and the entries leave the selection when the catalogue ends.
 */
#include "content/StressorCatalogue.h"

#include "ContentFixture.h"
#include "app/Player.h"
#include "content/JsonFile.h"

#include <gmock/gmock.h>
#include <map>
#include <set>

using Corvane::Quintara::Content::JsonFile;
using Corvane::Quintara::Content::StressorCatalogue;
using Corvane::Quintara::Stressors::Stressor;
using testing::HasSubstr;

namespace {

// The second argument to Parse is only a name for the text: no file is opened, but the error
// messages are expected to contain it.
StressorCatalogue FromText(const std::string& text) {
    return StressorCatalogue::FromJson(JsonFile::Parse(text, "stressors.json"));
}

// Five good entries after `first`, so that only `first` can be what is wrong.
std::string WithEntry(const std::string& first) {
    // The entry is spliced in as raw JSON, so a caller can pass something that is not an object at
    // all. It becomes index 0, and the good entries k0 to k4 follow at 1 to 5.
    std::string text = R"({"stressors": [)" + first;
    for (int i = 0; i < 5; ++i)
        text += R"(, {"keyword": "k)" + std::to_string(i) + R"(", "fullName": "Nome", "type": "EXTERNO"})";
    return text + "]}";
}

} // namespace

TEST(StressorCatalogue, AuthoredCatalogueOffersMoreThanOneAssessmentInEveryCategory) {
    const StressorCatalogue catalogue =
        StressorCatalogue::Load(Testing::ContentDirectory() / "stressors.json");
    ASSERT_GE(catalogue.Size(), 20u);
    std::set<std::string> keywords;
    std::map<Stressor::StressType, int> perType;
    for (const Stressor* entry : catalogue.Entries()) {
        EXPECT_FALSE(entry->FullName().empty());
        // The limit is in bytes: "trânsito" has eight letters but takes nine bytes in UTF-8.
        EXPECT_LE(entry->Keyword().size(), 16u) << entry->Keyword() << " is too long for a pin";
        keywords.insert(entry->Keyword());
        ++perType[entry->Type()];
        EXPECT_EQ(entry->Influent(), 0.0f);
        EXPECT_EQ(entry->MyInfluence(), 0.0f);
    }
    // The set drops duplicates, so equal sizes mean that no keyword occurs twice. In the same way
    // four keys in perType mean that each category has at least one entry.
    EXPECT_EQ(keywords.size(), catalogue.Size());
    EXPECT_EQ(perType.size(), 4u);
    EXPECT_TRUE(keywords.contains("trânsito"));
}

TEST(StressorCatalogue, KeepsFileOrderAndTheSameEntryObjects) {
    const StressorCatalogue catalogue =
        FromText(WithEntry(R"({"keyword": "sono", "fullName": "Dormir mal", "type": "MAU_HABITO"})"));
    const auto entries = catalogue.Entries();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0]->Keyword(), "sono");
    EXPECT_EQ(entries[0]->FullName(), "Dormir mal");
    EXPECT_EQ(entries[0]->Type(), Stressor::StressType::MAU_HABITO);
    EXPECT_EQ(entries[5]->Keyword(), "k4");
    // Entries are writable even though the catalogue is const. The value 0.25 has an exact binary
    // form, so it can be compared without a tolerance.
    entries[0]->SetInfluent(0.25f);
    EXPECT_EQ(catalogue.Entries()[0], entries[0]);
    EXPECT_EQ(catalogue.Entries()[0]->Influent(), 0.25f);
}

TEST(StressorCatalogue, ParsesEveryCategoryNameAndNothingElse) {
    EXPECT_EQ(StressorCatalogue::ParseType("INTERNO"), Stressor::StressType::INTERNO);
    EXPECT_EQ(StressorCatalogue::ParseType("MAU_HABITO"), Stressor::StressType::MAU_HABITO);
    EXPECT_EQ(StressorCatalogue::ParseType("RELACAO_INTERPESSOAL"),
              Stressor::StressType::RELACAO_INTERPESSOAL);
    EXPECT_EQ(StressorCatalogue::ParseType("EXTERNO"), Stressor::StressType::EXTERNO);
    // Matching is by exact spelling: lower case, a number in text form and the empty string all
    // give no type rather than a default one.
    EXPECT_EQ(StressorCatalogue::ParseType("externo"), std::nullopt);
    EXPECT_EQ(StressorCatalogue::ParseType("1"), std::nullopt);
    EXPECT_EQ(StressorCatalogue::ParseType(""), std::nullopt);
}

TEST(StressorCatalogue, UnusableEntriesAreErrorsNamingTheEntry) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Each message gives the path to the faulty value. In the duplicate case the entry under test
    // takes "k3" first at index 0, so the later one at index 4 is reported. The last case holds
    // one valid entry, which leaves the count as its only fault.
    const Case cases[] = {
        {R"({"catalogue": []})", "stressors: is missing"},
        {R"({"stressors": {}})", "stressors: must be an array"},
        {WithEntry(R"({"fullName": "Nome", "type": "EXTERNO"})"), "stressors[0].keyword: is missing"},
        {WithEntry(R"({"keyword": "", "fullName": "Nome", "type": "EXTERNO"})"),
         "stressors[0].keyword: must not be empty"},
        {WithEntry(R"({"keyword": "a", "type": "EXTERNO"})"), "stressors[0].fullName: is missing"},
        {WithEntry(R"({"keyword": "a", "fullName": "Nome", "type": 3})"),
         "stressors[0].type: must be a string"},
        {WithEntry(R"({"keyword": "a", "fullName": "Nome", "type": "EXTERNAL"})"),
         "stressors[0].type: \"EXTERNAL\" is none of"},
        {WithEntry(R"({"keyword": "k3", "fullName": "Nome", "type": "EXTERNO"})"),
         "stressors[4].keyword: \"k3\" is already used"},
        {WithEntry(R"("sono")"), "stressors[0]: must be an object"},
        {R"({"stressors": [{"keyword": "a", "fullName": "A", "type": "INTERNO"}]})",
         "needs at least 5 entries, has 1"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Testing::ContentErrorOf([&] { FromText(c.text); }),
                    AllOf(HasSubstr("stressors.json"), HasSubstr(c.message)))
            << c.text;
}

// The selection is process-wide but the entries belong to one catalogue: when it ends (a world
// shutting down, a second world in one process) the selection keeps nothing of it, while entries
// of anything else stay chosen.
TEST(StressorCatalogue, EndingTakesItsEntriesOutOfTheSelection) {
    using Corvane::Quintara::Player;
    // Declared outside the block so that it outlives the catalogue and can still be in the
    // selection afterwards.
    Stressor other("outro", "Outro estressor", Stressor::StressType::EXTERNO);
    {
        const StressorCatalogue catalogue =
            FromText(WithEntry(R"({"keyword": "sono", "fullName": "Dormir mal", "type": "MAU_HABITO"})"));
        // Empties what earlier tests in the same process may have chosen, as the counts below
        // start from zero.
        Player::ClearStressorsSelected();
        Player::SelectStressor(*catalogue.Entries()[0]);
        Player::SelectStressor(other);
        Player::SelectStressor(*catalogue.Entries()[3]);
        ASSERT_EQ(Player::SelectedStressors().size(), 3u);
    }
    // Two of the three chosen entries belonged to the catalogue that has just ended, so one is
    // left, identified by its address.
    ASSERT_EQ(Player::SelectedStressors().size(), 1u);
    EXPECT_EQ(Player::SelectedStressors()[0], &other);
    // The selection refers to the local object, so it has to be emptied before that object goes
    // out of scope.
    Player::ClearStressorsSelected();
}
