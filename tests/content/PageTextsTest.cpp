/*
 * Checks the words shown on the pages, both as authored in texts.json and as parsed from small
 * inline samples. The fixture tests load the real file and look for words the pages must contain,
 * while the plain tests pass text through FromText to pin down defaults, order and error messages.
 * Both ways end in a PageTexts, which is asked for a page by its screen name and for a control's
 * or a label's words by page and name.
 */
#include "content/PageTexts.h"

#include "ContentFixture.h"
#include "content/JsonFile.h"

#include <gmock/gmock.h>

using Corvane::Quintara::Content::JsonFile;
using Corvane::Quintara::Content::PageText;
using Corvane::Quintara::Content::PageTexts;
using testing::HasSubstr;

namespace {

// Parsed under the name "texts.json", which is the name the error tests expect at the front of
// each message.
PageTexts FromText(const std::string& text) {
    return PageTexts::FromJson(JsonFile::Parse(text, "texts.json"));
}

// Joins the title, the lead and each section's heading and body, so a word may stand in any of
// them. Control and label words are left out and have to be checked on their own. The line breaks
// keep a match from forming across two neighbouring parts.
std::string AllWords(const PageText& page) {
    std::string words = page.title + "\n" + page.lead;
    for (const auto& section : page.sections)
        words += "\n" + section.heading + "\n" + section.body;
    return words;
}

class AuthoredTexts : public testing::Test {
protected:
    // Loaded when the fixture is constructed, and GoogleTest constructs a fresh one for each test,
    // so an unreadable texts.json fails every test of this fixture.
    const PageTexts texts = PageTexts::Load(Testing::ContentDirectory() / "texts.json");
};

} // namespace

TEST_F(AuthoredTexts, EveryScreenHasATitle) {
    for (const char* screen : {"Intro", "HowToPlay", "Select", "Pentagon", "Stress", "Reduce", "ResultsMais",
                               "ResultsMenos", "ResultsCirculos", "Ads"})
        EXPECT_FALSE(texts.Page(screen).title.empty()) << screen;
}

TEST_F(AuthoredTexts, IntroSaysItIsNoDiagnosisAndWhereToFindHelp) {
    const std::string words = AllWords(texts.Page("Intro"));
    for (const char* needed : {"diagnóstico", "CVV", "188", "24 horas"})
        EXPECT_THAT(words, HasSubstr(needed));
    // Asked for separately because AllWords does not include the controls.
    EXPECT_EQ(texts.ControlLabel("Intro", "Next"), "Começar");
    EXPECT_FALSE(texts.ControlLabel("Intro", "Blog").empty());
}

TEST_F(AuthoredTexts, HowToExplainsChoosingRatingAndResults) {
    const PageText& page = texts.Page("HowToPlay");
    // A lower bound, so sections can be added without touching the test, while dropping below five
    // fails it.
    EXPECT_GE(page.sections.size(), 5u);
    const std::string words = AllWords(page);
    for (const char* needed : {"cinco", "pirâmide", "alfinete", "influenciar", "resultados"})
        EXPECT_THAT(words, HasSubstr(needed));
}

TEST_F(AuthoredTexts, ClosingPageLabelsEveryControl) {
    for (const char* control : {"Blog", "Store", "Restart", "Back"})
        EXPECT_FALSE(texts.ControlLabel("Ads", control).empty()) << control;
}

TEST(PageTexts, OptionalPartsDefaultToEmpty) {
    // Only the title is given: it is the one required part of a page, and whatever else is left
    // out must read as empty instead of raising an error.
    const PageTexts texts = FromText(R"({"pages": {"Pentagon": {"title": "O seu pentágono"}}})");
    const PageText& page = texts.Page("Pentagon");
    EXPECT_EQ(page.title, "O seu pentágono");
    EXPECT_TRUE(page.lead.empty());
    EXPECT_TRUE(page.sections.empty());
    EXPECT_TRUE(page.controls.empty());
    EXPECT_TRUE(page.labels.empty());
    EXPECT_TRUE(texts.HasPage("Pentagon"));
    EXPECT_FALSE(texts.HasPage("Intro"));
}

TEST(PageTexts, ReadsSectionsInOrderWithOptionalHeadings) {
    const PageTexts texts = FromText(
        R"({"pages": {"Ads": {"title": "Obrigado!", "lead": "Até logo.",
            "sections": [{"heading": "Blog", "body": "Leia."}, {"body": "Sem título."}],
            "controls": {"Restart": "Fazer de novo"}, "labels": {"Thanks": "Valeu!"}}}})");
    const PageText& page = texts.Page("Ads");
    EXPECT_EQ(page.lead, "Até logo.");
    // Fatal on a mismatch, because the lines below index both sections.
    ASSERT_EQ(page.sections.size(), 2u);
    EXPECT_EQ(page.sections[0].heading, "Blog");
    EXPECT_EQ(page.sections[0].body, "Leia.");
    // The second section has a body but no heading. The heading becomes empty, while a section
    // without a body is an error, as the malformed cases below show.
    EXPECT_EQ(page.sections[1].heading, "");
    EXPECT_EQ(page.sections[1].body, "Sem título.");
    EXPECT_EQ(texts.ControlLabel("Ads", "Restart"), "Fazer de novo");
    EXPECT_EQ(texts.Label("Ads", "Thanks"), "Valeu!");
}

TEST(PageTexts, MissingOrMalformedWordsAreErrors) {
    struct Case {
        std::string text;
        const char* message;
    };
    // Each message gives the full path to the fault, with list positions counted from zero: a
    // first section lacking its body is reported as "pages.Intro.sections[0].body". Optional parts
    // may be left out, but once present they need the right type and non-empty words.
    const Case cases[] = {
        {R"({"page": {}})", "pages: is missing"},
        {R"({"pages": {"Intro": "Olá"}})", "pages.Intro: must be an object"},
        {R"({"pages": {"Intro": {"lead": "x"}}})", "pages.Intro.title: is missing"},
        {R"({"pages": {"Intro": {"title": ""}}})", "pages.Intro.title: must not be empty"},
        {R"({"pages": {"Intro": {"title": "a", "sections": [{"heading": "h"}]}}})",
         "pages.Intro.sections[0].body: is missing"},
        {R"({"pages": {"Intro": {"title": "a", "controls": {"Next": ""}}}})",
         "pages.Intro.controls.Next: must not be empty"},
        {R"({"pages": {"Intro": {"title": "a", "controls": ["Next"]}}})",
         "pages.Intro.controls: must be an object"},
        {R"({"pages": {"Intro": {"title": "a", "labels": {"Hint": ""}}}})",
         "pages.Intro.labels.Hint: must not be empty"},
        {R"({"pages": {"Intro": {"title": "a", "labels": "Hint"}}})",
         "pages.Intro.labels: must be an object"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Testing::ContentErrorOf([&] { FromText(c.text); }),
                    AllOf(HasSubstr("texts.json"), HasSubstr(c.message)))
            << c.text;
}

TEST(PageTexts, AskingForAnUnauthoredPageOrLabelIsAnError) {
    const PageTexts texts = FromText(R"({"pages": {"Intro": {"title": "a", "controls": {"Next": "Ir"}}}})");
    EXPECT_THAT(Testing::ContentErrorOf([&] { texts.Page("Ads"); }),
                HasSubstr("texts.json: pages.Ads: is missing"));
    EXPECT_THAT(Testing::ContentErrorOf([&] { texts.ControlLabel("Intro", "Blog"); }),
                HasSubstr("pages.Intro.controls.Blog: is missing"));
    // "Next" is authored as a control, yet asking for it as a label fails: the two kinds are
    // looked up separately, and the message names the "labels" path.
    EXPECT_THAT(Testing::ContentErrorOf([&] { texts.Label("Intro", "Next"); }),
                HasSubstr("pages.Intro.labels.Next: is missing"));
}
