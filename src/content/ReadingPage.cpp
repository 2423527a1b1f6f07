/*
 * Turns the authored texts into three scrolling pages. Each builder first adds its screen
 * component to the page, because the blog actions bind to that object, and then lets ReadingColumn
 * fill a scroll view from the page's texts. The intro and the closing page pass a callback that
 * ReadingColumn runs between the lead and the sections, which is how the text size choice, the
 * banners, the keep question and the history link get in ahead of the longer text. Both choices
 * follow one pattern: a component on the enclosing block receives the clicks and is handed the
 * ChoiceButtons.
 */
#include "content/ReadingPage.h"

#include "app/TextSizeSetting.h"
#include "app/history/HistoryLink.h"
#include "app/history/KeepResultChoice.h"
#include "app/screen/MenuScreenAds.h"
#include "app/screen/intro/MenuScreenHowToPlay.h"
#include "app/screen/intro/MenuScreenIntro.h"
#include "content/AdSlotFactory.h"
#include "content/HistoryPage.h"
#include "content/PageTexts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/RectOffset.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/ChoiceButton.h"

#include <array>
#include <functional>

namespace Corvane::Quintara::Content {

namespace {

// The lead and sections of a reading page, in a column that scrolls; `afterLead` adds the page's
// banners where they are seen without scrolling.
Engine::RectTransform& ReadingColumn(PageContext& context, Engine::GameObject& page, const PageRow& row,
                                     bool withIllustration,
                                     const std::function<void(Engine::RectTransform&)>& afterLead = {}) {
    const PageText& text = context.texts.Page(row.name);
    Engine::RectTransform& content = context.ui.ScrollView(page, row.FooterRows());
    if (withIllustration)
        context.ui.Illustration(content, "Illustration");
    // A page without a lead gets no blank paragraph; the callback still runs, so its widgets then
    // move up into that place.
    if (!text.lead.empty())
        context.ui.Paragraph(content, "Lead", text.lead, WidgetFactory::TextRole::Lead);
    // An empty std::function tests false, as on the how-to page, which passes none; calling it
    // anyway would throw std::bad_function_call.
    if (afterLead)
        afterLead(content);
    // Object names count from zero in the authored order: three sections become Section0, Section1
    // and Section2.
    for (std::size_t index = 0; index < text.sections.size(); ++index)
        context.ui.Section(content, "Section" + std::to_string(index), text.sections[index]);
    return content;
}

// A button that is one option of a choice: the chosen one in the primary colour, the others in the
// secondary one.
UI::ChoiceButton& ChoiceOf(Engine::Button& button, const Theme::Palette& palette) {
    auto& choice = button.GetGameObject().AddComponent<UI::ChoiceButton>();
    choice.SetLooks({palette.primary, palette.onPrimary}, {palette.secondary, palette.onSecondary});
    return choice;
}

// The closing page's question whether to keep the result on this device, its answer, and the way
// to what is kept.
void KeepChoice(PageContext& context, Engine::GameObject& page, Engine::RectTransform& column) {
    const Theme& theme = context.ui.GetTheme();
    Engine::GameObject& card = context.ui.Surface(column, "Keep").GetGameObject();
    const float padding = theme.layout.margin * 0.6f;
    WidgetFactory::Column(card, theme.layout.paragraphGap * 1.5f, {padding, padding, padding, padding});
    context.ui.Paragraph(card.GetTransform(), "Question", HistoryPage::Word(context, "keepQuestion"),
                         WidgetFactory::TextRole::Heading);
    Engine::GameObject& answers = context.ui.Container("Answers", card.GetTransform());
    WidgetFactory::ControlRow(answers, theme.layout.buttonHeight);
    Engine::Button& yes =
        context.ui.MakeButton(answers.GetTransform(), "Yes", HistoryPage::Word(context, "keepYes"),
                              WidgetFactory::ButtonStyle::Link);
    Engine::Button& no = context.ui.MakeButton(
        answers.GetTransform(), "No", HistoryPage::Word(context, "keepNo"), WidgetFactory::ButtonStyle::Link);
    // Yes covers the left half of the row and No the right half, and each gives up half the gap on
    // its inner side. A buttonGap of 20 leaves 10 + 10 = 20 between them, while the outer edges
    // stay flush with the row.
    const float gap = theme.layout.buttonGap * 0.5f;
    yes.GetGameObject().GetRectTransform()->Stretch({0.0f, 0.0f}, {0.5f, 1.0f}, {0, 0}, {gap, 0});
    no.GetGameObject().GetRectTransform()->Stretch({0.5f, 0.0f}, {1.0f, 1.0f}, {gap, 0}, {0, 0});
    // Starts empty; its wording is handed to the KeepResultChoice below, in the order not yet
    // asked, kept, not kept.
    Engine::Text& status =
        context.ui.Paragraph(card.GetTransform(), "Status", "", WidgetFactory::TextRole::Body);
    auto& choice = card.AddComponent<History::KeepResultChoice>();
    choice.SetAnswers(&ChoiceOf(yes, theme.palette), &ChoiceOf(no, theme.palette));
    choice.SetStatus(&status,
                     {HistoryPage::Word(context, "keepUnasked"), HistoryPage::Word(context, "keepKept"),
                      HistoryPage::Word(context, "keepNotKept")});
    yes.onClick.Subscribe<&History::KeepResultChoice::ChooseKeep>(choice);
    no.onClick.Subscribe<&History::KeepResultChoice::ChooseDontKeep>(choice);
    // The link gets the column, not the card, as its parent, and is built last so that it follows
    // the card.
    choice.SetHistoryLink(&HistoryPage::Link(context, page, column));
}

constexpr float ChoiceHeight = 150.0f;
constexpr float ChoiceGap = 24.0f;

// The intro's choice of text size: a heading over three buttons side by side, the chosen one in
// the primary colour. The setting scales every text of the canvas.
void TextSizeChoice(PageContext& context, Engine::GameObject& page, Engine::RectTransform& column,
                    const PageRow& row) {
    // Looks a word up under this page's own name. A key used here has to be in IntroLabels as
    // well, which lists the words the intro needs.
    const auto words = [&](std::string_view key) {
        return context.texts.Label(row.name, key);
    };
    Engine::GameObject& block = context.ui.Container("TextSize", column);
    WidgetFactory::Column(block, context.ui.GetTheme().layout.paragraphGap, {});
    context.ui.Paragraph(block.GetTransform(), "Heading", words("TextSize"),
                         WidgetFactory::TextRole::Heading);
    Engine::GameObject& choices = context.ui.Container("Choices", block.GetTransform());
    WidgetFactory::ControlRow(choices, ChoiceHeight);

    auto& setting = block.AddComponent<TextSizeSetting>();
    // Two levels up from the page: the scene builder puts pages into the Screens frame and that
    // frame into the canvas. The page must already hang in that tree, and a further level in
    // between would make the root something smaller than the canvas.
    setting.SetRoot(&page.GetTransform().Parent()->Parent()->GetGameObject());
    // Each name serves twice, as the button's object name and as the end of its label key: "Large"
    // reads "TextSize.Large". Renaming one therefore means changing the texts and IntroLabels too.
    const std::array<std::pair<const char*, Engine::Action<>>, 3> sizes{{
        {"Normal", Engine::Action<>::Bind<&TextSizeSetting::ChooseNormal>(setting)},
        {"Large", Engine::Action<>::Bind<&TextSizeSetting::ChooseLarge>(setting)},
        {"Largest", Engine::Action<>::Bind<&TextSizeSetting::ChooseLargest>(setting)},
    }};
    std::array<Engine::Handle<UI::ChoiceButton>, 3> buttons;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const std::string name = sizes[index].first;
        Engine::Button& button = context.ui.MakeButton(
            choices.GetTransform(), name, words("TextSize." + name), WidgetFactory::ButtonStyle::Secondary);
        const float third = 1.0f / 3.0f;
        // Each button takes a third of the row, less half a gap on every side that faces a
        // neighbour. In a row 900 wide the buttons run from 0 to 288, 312 to 588 and 612 to 900:
        // 24 between them and none at the outer edges.
        const float left = index == 0 ? 0.0f : ChoiceGap * 0.5f;
        const float right = index == 2 ? 0.0f : ChoiceGap * 0.5f;
        button.GetGameObject().GetRectTransform()->Stretch({third * index, 0}, {third * (index + 1), 1},
                                                           {left, 0}, {right, 0});
        button.onClick.Subscribe(sizes[index].second);
        // Kept in the order of the sizes table, normal to largest, so that a button's position
        // here matches the size its click chooses.
        buttons[index] = &ChoiceOf(button, context.ui.GetTheme().palette);
    }
    setting.SetChoices(buttons);
}

} // namespace

// The TextSize keys are read by TextSizeChoice, three of them put together at run time. The two
// banner words are read by the scene builder, which hands them to the AdSlotFactory before a page
// is built.
std::vector<std::string_view> ReadingPage::IntroLabels() {
    return {"TextSize", "TextSize.Normal", "TextSize.Large", "TextSize.Largest", "BlogBanner", "AdBanner"};
}

Screen::MenuScreen& ReadingPage::Intro(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    auto& screen = page.AddComponent<Screen::MenuScreenIntro>();
    // The small banner's default invites to the blog, as the page's own link does.
    const auto openBlog = Engine::Action<>::Bind<&Screen::MenuScreenIntro::OpenBlog>(screen);
    // ReadingColumn calls the lambda before it returns, so capturing the locals by reference is
    // sound. The column ends up as picture, lead, text size, banner, history link, sections.
    screen.SetContent(&ReadingColumn(context, page, row, true, [&](Engine::RectTransform& column) {
        TextSizeChoice(context, page, column, row);
        context.adSlots.Slot(column, 0, Ads::FillAd::AdType::SMALL, openBlog);
        HistoryPage::Link(context, page, column);
    }));
    return screen;
}

Screen::MenuScreen& ReadingPage::HowToPlay(PageContext& context, Engine::GameObject& page,
                                           const PageRow& row) {
    auto& screen = page.AddComponent<Screen::MenuScreenHowToPlay>();
    screen.SetContent(&ReadingColumn(context, page, row, false));
    return screen;
}

Screen::MenuScreen& ReadingPage::Ads(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    auto& screen = page.AddComponent<Screen::MenuScreenAds>();
    // Two big banners in a chain, so the page never shows one picture twice.
    const auto openBlog = Engine::Action<>::Bind<&Screen::MenuScreenAds::OpenBlog>(screen);
    // The callback puts both banners, and then the keep question, directly under the lead and
    // ahead of the sections.
    ReadingColumn(context, page, row, false, [&](Engine::RectTransform& column) {
        Ads::FillAd& first = context.adSlots.Slot(column, 0, Ads::FillAd::AdType::BIG, openBlog);
        Ads::FillAd& second = context.adSlots.Slot(column, 1, Ads::FillAd::AdType::BIG, openBlog);
        AdSlotFactory::Chain({&first, &second});
        // After the banners, which keep their place on the page.
        KeepChoice(context, page, column);
    });
    return screen;
}

} // namespace Corvane::Quintara::Content
