/*
 * Builds both result list pages from one template, BuildList, which differs between them only in
 * the page component, the influence class and the hue. Helpers add their blocks to the scrolled
 * column one after another, so the order of the calls is the order on the page. Each helper makes
 * the objects, adds the component that drives them and gives it the texts and cards it works on;
 * texts that depend on the result start empty. The Finish methods run later, when the footer is
 * there, since they reorder the page's children and look up the back control by name.
 */
#include "content/ResultsListPage.h"

#include "app/history/ShareResult.h"
#include "app/screen/results/MenuScreenResultsChart.h"
#include "app/screen/results/MenuScreenResultsComments.h"
#include "app/screen/results/MenuScreenResultsComparison.h"
#include "app/screen/results/MenuScreenResultsMais.h"
#include "app/screen/results/MenuScreenResultsMenos.h"
#include "app/screen/results/MenuScreenResultsSummary.h"
#include "app/screen/results/MenuScreenResultsTip.h"
#include "app/screen/results/MenuScreenResultsTipPopup.h"
#include "content/AdSlotFactory.h"
#include "content/HistoryPage.h"
#include "content/PageTexts.h"
#include "content/ResultsChart.h"
#include "content/ResultsTipPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace Corvane::Quintara::Content {

namespace {

using namespace Screen::Results;
using Role = WidgetFactory::TextRole;

// The same on all four sides of each card on these pages.
constexpr float CardPadding = 48.0f;
constexpr int CaptionFontSize = 42;
// As large as the body: a line with a long keyword wraps within the card.
constexpr int SummaryFontSize = 42;

// Groups objects under one name with a gap between them, but with no background or padding, unlike
// Card. As one object it can be switched on or off as a whole.
Engine::GameObject& Block(PageContext& context, Engine::Transform& parent, std::string name) {
    Engine::GameObject& block = context.ui.Container(std::move(name), parent);
    WidgetFactory::Column(block, context.ui.GetTheme().layout.paragraphGap, {});
    return block;
}

// A white card whose height follows the texts put in it.
Engine::GameObject& Card(PageContext& context, Engine::Transform& parent, std::string name) {
    Engine::GameObject& card = context.ui.Surface(parent, std::move(name)).GetGameObject();
    WidgetFactory::Column(card, context.ui.GetTheme().layout.paragraphGap,
                          {CardPadding, CardPadding, CardPadding, CardPadding});
    return card;
}

Engine::Text& Caption(PageContext& context, Engine::Transform& parent, std::string name, std::string text) {
    Engine::Text& caption = context.ui.Paragraph(parent, std::move(name), std::move(text), Role::Body);
    caption.SetFontSize(CaptionFontSize);
    caption.SetAlignment(Engine::TextAnchor::UpperCenter);
    return caption;
}

// Looks up the list page's labels by key alone: words("tipHint") is texts.Label(name, "tipHint").
// It owns nothing, only two references and a view, so it must not outlive the texts and the row.
// It is made in BuildList and passed down by reference, and no component keeps it.
struct ListWords {
    const PageText& page;
    const PageTexts& texts;
    std::string_view name;

    // The keys used with this are the ones Labels() lists; a new key belongs there too.
    const std::string& operator()(std::string_view key) const { return texts.Label(name, key); }
};

void ListLabel(PageContext& context, Engine::Transform& column, const ListWords& words, InfluenceClass type,
               Engine::Color hue) {
    // Made empty: the component added below gets the pattern, the label and the class to write it
    // from.
    Engine::Text& label = context.ui.Paragraph(column, "ListLabel", "", Role::Heading);
    label.SetAlignment(Engine::TextAnchor::UpperCenter);
    label.SetColor(hue);
    // Sits on the label's own object and also gets the label by pointer, so the two live and go
    // together.
    auto& chart = label.GetGameObject().AddComponent<MenuScreenResultsChart>();
    chart.SetPattern(words("chartPattern"));
    chart.SetLabel(&label);
    chart.SetType(type);
}

void Summary(PageContext& context, Engine::Transform& column, const ListWords& words) {
    Engine::GameObject& card = Card(context, column, "SummaryCard");
    context.ui.Paragraph(card.GetTransform(), "Heading", words("summaryHeading"), Role::Heading);
    // Only the heading is fixed at build time. The lines come from the component on this same
    // object, which gets the pattern for a single line.
    Engine::Text& lines = context.ui.Paragraph(card.GetTransform(), "Summary", "", Role::Body);
    lines.SetFontSize(SummaryFontSize);
    lines.SetLineSpacing(1.35f);
    auto& summary = lines.GetGameObject().AddComponent<MenuScreenResultsSummary>();
    summary.SetLinePattern(words("summaryLine"));
    summary.SetLabel(&lines);
}

// What moved since the last kept result: a card that shows only when there is one, and takes no
// room otherwise; its MenuScreenResultsComparison sits on the page.
void Comparison(PageContext& context, Engine::GameObject& page, Engine::Transform& column) {
    Engine::GameObject& card = Card(context, column, "Comparison");
    // The words of this card come from HistoryPage and not from the list page's labels, so both
    // pages share them and Labels() does not name them.
    context.ui.Paragraph(card.GetTransform(), "Heading", HistoryPage::Word(context, "compareHeading"),
                         Role::Heading);
    Engine::Text& whole = context.ui.Paragraph(card.GetTransform(), "Whole", "", Role::Body);
    // Bold sets the line for the whole apart from the lines per stressor below it.
    whole.SetBold(true);
    Engine::Text& lines = context.ui.Paragraph(card.GetTransform(), "Lines", "", Role::Body);
    lines.SetFontSize(SummaryFontSize);
    lines.SetLineSpacing(1.35f);
    // On the page and not on the card, because the card starts switched off and the component that
    // decides whether to show it must not be switched off with it.
    auto& comparison = page.AddComponent<MenuScreenResultsComparison>();
    comparison.SetWords(HistoryPage::ComparisonWords(context));
    comparison.SetCard(&card);
    comparison.SetWhole(&whole);
    comparison.SetLines(&lines);
    // Hidden from the start, so that the card with its empty lines never shows before there is
    // something to compare.
    card.SetActive(false);
}

// "Compartilhar" and the line that says where the picture went, on the first result page only.
// The block takes no room on the other result page: its ShareResult sits on the page.
void Share(PageContext& context, Engine::GameObject& page, Engine::Transform& column, InfluenceClass type) {
    // Made on both list pages. The component is told the page's class and holds the whole block as
    // its control, so button and status line come and go together.
    Engine::GameObject& block = Block(context, column, "Share");
    Engine::Button& button =
        context.ui.MakeButton(block.GetTransform(), "Button", HistoryPage::Word(context, "share"),
                              WidgetFactory::ButtonStyle::Primary);
    // Gives the button the theme's height as a row of the column.
    WidgetFactory::ControlRow(button.GetGameObject(), context.ui.GetTheme().layout.buttonHeight);
    Engine::Text& status = context.ui.Paragraph(block.GetTransform(), "Status", "", Role::Body);
    status.SetFontSize(CaptionFontSize);
    status.SetAlignment(Engine::TextAnchor::UpperCenter);
    auto& share = page.AddComponent<History::ShareResult>();
    share.SetPageClass(type);
    share.SetControl(&block);
    // The two messages go by position: first the one for a saved picture, then the one for a
    // failure.
    share.SetStatus(&status,
                    {HistoryPage::Word(context, "shareSaved"), HistoryPage::Word(context, "shareFailed")});
    // The handler calls the component by reference. Button and component belong to the same page,
    // so neither is meant to outlive the other.
    button.onClick.Subscribe<&History::ShareResult::Share>(share);
    // Off until the component turns it on.
    block.SetActive(false);
}

// Returns the card and not the text in it, so that whoever shows or hides a comment takes its
// background along.
Engine::GameObject& Comment(PageContext& context, Engine::Transform& comments, std::string name,
                            std::string text) {
    Engine::GameObject& card = Card(context, comments, std::move(name));
    context.ui.Paragraph(card.GetTransform(), "Text", std::move(text), Role::Body);
    return card;
}

void Comments(PageContext& context, Engine::Transform& column, const ListWords& words) {
    Engine::GameObject& block = Block(context, column, "Comments");
    context.ui.Paragraph(block.GetTransform(), "Heading", words("commentsHeading"), Role::Heading);
    // The component sits on the block around the two cards, so it stays active whichever of them
    // is hidden.
    auto& comments = block.AddComponent<MenuScreenResultsComments>();
    comments.SetInfluentComment(
        &Comment(context, block.GetTransform(), "InfluentComment", words("influentComment")));
    // Both cards are left active here; which of them fits the result is for the component to
    // settle.
    comments.SetMyInfluenceComment(
        &Comment(context, block.GetTransform(), "MyInfluenceComment", words("myInfluenceComment")));
}

// One card per tip, its title over the invitation to open it; a tap shows it in the popup.
void Tips(PageContext& context, Engine::Transform& column, const ListWords& words, MenuScreenResults& screen,
          Engine::Color hue) {
    // The number of tips is the number of sections in the page's text: three sections give Tip0,
    // Tip1 and Tip2. With no sections only the heading stands here.
    Engine::GameObject& block = Block(context, column, "Tips");
    context.ui.Paragraph(block.GetTransform(), "Heading", words("tipsHeading"), Role::Heading);
    for (std::size_t index = 0; index < words.page.sections.size(); ++index) {
        const PageText::Section& section = words.page.sections[index];
        Engine::GameObject& card = Card(context, block.GetTransform(), "Tip" + std::to_string(index));
        context.ui.Paragraph(card.GetTransform(), "Title", section.heading, Role::Heading)
            .SetColor(context.ui.GetTheme().palette.title);
        context.ui.Paragraph(card.GetTransform(), "Hint", words("tipHint"), Role::Body).SetColor(hue);
        // Carries the full text of the tip, while the card shows just its title and the hint.
        auto& tip = card.AddComponent<MenuScreenResultsTip>();
        tip.SetTitle(section.heading);
        tip.SetTip(section.body);
        // The tip gets the screen and not the popup, because BuildList makes the popup only after
        // the tips. A tap comes much later, when the screen has it.
        tip.SetMenuScreenResults(&screen);
        // The button is on the card itself, so the whole card answers a tap and not just the hint.
        card.AddComponent<Engine::Button>().onClick.Subscribe<&MenuScreenResultsTip::ShowTip>(tip);
    }
}

// Both list pages: the page component of its kind, filled in with everything it drives.
template <class Page>
Page& BuildList(PageContext& context, Engine::GameObject& page, const PageRow& row, InfluenceClass type,
                Engine::Color hue) {
    // Page has to be a MenuScreenResults, as Tips takes it as one, and has to offer SetQuintara,
    // SetContent and SetTipPopup.
    auto& screen = page.AddComponent<Page>();
    const ListWords words{context.texts.Page(row.name), context.texts, row.name};
    Engine::RectTransform& column = context.ui.ScrollView(page, row.FooterRows());
    // An empty lead makes no object, so the chart is then the first thing in the column.
    if (!words.page.lead.empty())
        context.ui.Paragraph(column, "Lead", words.page.lead, Role::Lead);
    // From here down to the band for the banner, moving a call moves its block on the page.
    screen.SetQuintara(&ResultsChart::Build(context, column, type, hue));
    Caption(context, column, "ChartCaption", words("chartCaption"));
    ListLabel(context, column, words, type, hue);
    Summary(context, column, words);
    Comparison(context, page, column);
    // Comparison and Share need the page as well as the column: their cards go into the column,
    // their components onto the page.
    Share(context, page, column, type);
    Comments(context, column, words);
    Tips(context, column, words, screen, hue);
    // Kept last in the column, so that a banner appearing here does not push the result's own
    // blocks down.
    context.adSlots.ResultSlot(Block(context, column, "AdBand").GetTransform());
    screen.SetContent(&column);
    // A child of the page and not of the column, so it does not scroll with the content. At this
    // point it is the newest child; the footer comes after it, which is why PopupInFront has to
    // run later.
    screen.SetTipPopup(&ResultsTipPopup::Build(context, page, words("close")));
    return screen;
}

// Gives null when the page has no such child, so callers have to be ready for that.
Engine::GameObject* Child(Engine::GameObject& page, std::string_view name) {
    Engine::Transform* found = page.GetTransform().Find(name);
    return found ? &found->GetGameObject() : nullptr;
}

// Later siblings are drawn over earlier ones, so the last place puts the popup above the footer
// too. Running it again changes nothing, and a page without a popup is left as it is.
void PopupInFront(Engine::GameObject& page) {
    if (Engine::GameObject* popup = Child(page, "TipPopup"))
        popup->GetTransform().SetAsLastSibling();
}

} // namespace

// The ten keys asked for through ListWords. The tips' titles and bodies are not among them, as
// they are read from the page's sections.
std::vector<std::string_view> ResultsListPage::Labels() {
    return {"chartCaption",    "chartPattern",       "summaryHeading", "summaryLine", "commentsHeading",
            "influentComment", "myInfluenceComment", "tipsHeading",    "tipHint",     "close"};
}

Screen::MenuScreen& ResultsListPage::Mais(PageContext& context, Engine::GameObject& page,
                                          const PageRow& row) {
    // The hue given here colours the chart, the list label and the hint on each tip.
    return BuildList<MenuScreenResultsMais>(context, page, row, InfluenceClass::MAIOR_INFLUENCIA,
                                            context.ui.GetTheme().palette.primary);
}

Screen::MenuScreen& ResultsListPage::Menos(PageContext& context, Engine::GameObject& page,
                                           const PageRow& row) {
    // Differs from Mais in the component, the class and the accent hue; the blocks and their order
    // are the same.
    return BuildList<MenuScreenResultsMenos>(context, page, row, InfluenceClass::MENOR_INFLUENCIA,
                                             context.ui.GetTheme().palette.accent);
}

// The screen is not needed here: this page has no back control to hand over, and the parameter
// keeps the signature equal to FinishMenos.
void ResultsListPage::FinishMais(Screen::MenuScreen&, Engine::GameObject& page) {
    PopupInFront(page);
}

void ResultsListPage::FinishMenos(Screen::MenuScreen& screen, Engine::GameObject& page) {
    PopupInFront(page);
    // The cast is to a reference, so a screen of another kind throws std::bad_cast instead of
    // going on. When the page has no child named "Back", the setter is given null.
    dynamic_cast<MenuScreenResultsMenos&>(screen).SetPrevButton(Child(page, "Back"));
}

// The paths follow the names given in the helpers above and in the chart and popup builders, so a
// renamed object has to be renamed here as well. LabelN and TipN count from 0.
std::vector<ObjectRow> ResultsListPage::Objects(bool withBack) {
    std::vector<ObjectRow> objects{
        {"Scroll/Viewport/Content",
         "the scrolled column (the page's `m_Content`), back at its top on every opening"},
        {"Scroll/Viewport/Content/Lead", "the lead line"},
        {"Scroll/Viewport/Content/Chart", "the pentagon chart (`m_Quintara`: MenuScreenResultsQuintara and "
                                          "its MenuScreenResultsQuintaraDraw)"},
        {"Scroll/Viewport/Content/Chart/Grid",
         "the faint pentagon grid: `Area` and the rings `Ring25`, `Ring50`, `Ring75`, `Ring100` (UIPolygon)"},
        {"Scroll/Viewport/Content/Chart/Fill", "the translucent filled polygon (UIPolygon)"},
        {"Scroll/Viewport/Content/Chart/Outline", "the solid outline polygon of the same hue (UIPolygon)"},
        {"Scroll/Viewport/Content/Chart/Labels/LabelN",
         "the chip of the N+1-th chosen stressor (0 at the top, then clockwise), its keyword on `Keyword`; "
         "shown only for the page's influence class"},
        {"Scroll/Viewport/Content/ChartCaption", "how to read the chart"},
        {"Scroll/Viewport/Content/ListLabel", "the keywords of the page's class (MenuScreenResultsChart)"},
        {"Scroll/Viewport/Content/SummaryCard/Summary",
         "the chart in words, one line per chosen stressor (MenuScreenResultsSummary)"},
        {"Scroll/Viewport/Content/Comparison",
         "what moved since the last kept result (MenuScreenResultsComparison, on the page), shown only when "
         "one "
         "is kept: `Whole` (the line for the whole) and `Lines` (one per stressor of either result)"},
        {"Scroll/Viewport/Content/Share", "`Button` (\"Compartilhar\", ShareResult; only on the first result "
                                          "page) writes the result card into "
                                          "the pictures folder; `Status` says where"},
        {"Scroll/Viewport/Content/Comments",
         "the comments block (MenuScreenResultsComments) with `InfluentComment` and `MyInfluenceComment`"},
        {"Scroll/Viewport/Content/Tips/TipN",
         "tip N (from 0), a tap opens it in the popup (MenuScreenResultsTip)"},
        {"Scroll/Viewport/Content/AdBand", "the band at the end of the column for the page's banner slot"},
        {"TipPopup",
         "the tip popup (MenuScreenResultsTipPopup; Animator triggers `In` and `Out`), with `Shade` and "
         "`Card/Title`, `Card/Scroll/Viewport/Content/Description`, `Card/Close`"},
    };
    // The back control is listed only on request, since the two list pages share all the other
    // rows.
    if (withBack)
        objects.push_back(
            {"Back", "the back control (`m_PrevButton`), shown only when the MAIS page exists"});
    return objects;
}

} // namespace Corvane::Quintara::Content
