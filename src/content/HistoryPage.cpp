/*
 * Builds the page of kept results and supplies its words, its index in the flow and the
 * descriptions of its objects. Build puts a MenuScreenHistory on the page, makes the scrolled
 * column with the helpers of the anonymous namespace and gathers what the screen has to reach in
 * one Widgets value. The buttons call the screen directly, while the widgets, rows and words are
 * handed over at the end, when all of them exist. Finish has to run after Build and after the
 * footer is made, because it reorders what Build left on the page. Link, Word and ComparisonWords
 * draw on the same labels for use beyond this page.
 */
#include "content/HistoryPage.h"

#include "app/MenuController.h"
#include "app/history/HistoryLink.h"
#include "app/screen/history/MenuScreenHistory.h"
#include "content/PageTexts.h"
#include "content/ResultsChart.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/UIPolyline.h"

#include <algorithm>

namespace Corvane::Quintara::Content {

namespace {

using Role = WidgetFactory::TextRole;
using Screen::MenuScreenHistory;

// Besides a card's padding, this is the left edge of a row's pentagon and, in fractions, a margin
// of its texts, so changing it moves the rows too.
constexpr float CardPadding = 48.0f;
constexpr float PlotHeight = 380.0f;
// Keeps the lines clear of the plot's edges. Of the height of 380 it leaves 340 between the 0 and
// the 100% rule, which is 3.4 for each percent.
constexpr float PlotInset = 20.0f;
constexpr float LineThickness = 7.0f;
constexpr float GridLine = 3.0f;
// Has to hold the pentagon's 164, with 33 left above and below it.
constexpr float RowHeight = 230.0f;
constexpr float RowPentagonRadius = 82.0f;
// Must stay beyond the pentagon, which starts at 48 and is 164 wide: it ends at 212, so the texts
// begin 38 further on. A larger radius needs this raised with it.
constexpr float RowTextLeft = 250.0f;
constexpr int DetailFontSize = 32;
constexpr int NoteFontSize = 34;
constexpr float ButtonHeight = 150.0f;
// Less the padding of 72 on either side, 768 is left for the question's texts and its two buttons.
constexpr float ConfirmWidth = 912.0f;
constexpr float ConfirmPadding = 72.0f;

// Answers the card's GameObject because the callers hang their widgets on its transform, where the
// column stacks them in the order they are made.
Engine::GameObject& Card(PageContext& context, Engine::Transform& parent, std::string name) {
    Engine::GameObject& card = context.ui.Surface(parent, std::move(name)).GetGameObject();
    WidgetFactory::Column(card, context.ui.GetTheme().layout.paragraphGap,
                          {CardPadding, CardPadding, CardPadding, CardPadding});
    return card;
}

// Reserves a fixed height in a column for children that set their own rectangles by anchors: the
// plot's rules and lines, or a pair of buttons from SideBySide.
Engine::GameObject& Block(PageContext& context, Engine::Transform& parent, std::string name, float height) {
    Engine::GameObject& block = context.ui.Container(std::move(name), parent);
    WidgetFactory::ControlRow(block, height);
    return block;
}

// A button alone in a column gets the same height as the paired ones get from their block. It is
// returned so that the caller can subscribe to its onClick.
Engine::Button& ColumnButton(PageContext& context, Engine::Transform& parent, std::string name,
                             std::string label, WidgetFactory::ButtonStyle style) {
    Engine::Button& button = context.ui.MakeButton(parent, std::move(name), std::move(label), style);
    WidgetFactory::ControlRow(button.GetGameObject(), ButtonHeight);
    return button;
}

// Two buttons side by side over the width of a block.
void SideBySide(Engine::Button& left, Engine::Button& right, float gap) {
    // Each button gives up half of the gap at the middle. With a gap of 40 in a block 768 wide,
    // the left one runs from 0 to 364 and the right one from 404 to 768.
    left.GetGameObject().GetRectTransform()->Stretch({0.0f, 0.0f}, {0.5f, 1.0f}, {0, 0}, {gap * 0.5f, 0});
    right.GetGameObject().GetRectTransform()->Stretch({0.5f, 0.0f}, {1.0f, 1.0f}, {gap * 0.5f, 0}, {0, 0});
}

// The rectangle is the plot's less PlotInset on all four sides, so its bottom and top edges lie on
// the middle of the 0 and 100% rules. Changing the inset in one place only would shift the lines
// against the scale.
Engine::Handle<UI::UIPolyline> Line(PageContext& context, Engine::Transform& plot, std::string name,
                                    Engine::Color hue) {
    Engine::GameObject& object = context.ui.Container(std::move(name), plot);
    object.GetRectTransform()->Stretch({0, 0}, {1, 1}, {PlotInset, PlotInset}, {PlotInset, PlotInset});
    auto& line = object.AddComponent<UI::UIPolyline>();
    // The line is there to be seen, not touched, so it stays out of raycasting.
    line.SetRaycastTarget(false);
    line.SetColor(hue);
    line.SetThickness(LineThickness);
    return &line;
}

// The chart over time: faint lines at 0, 50 and 100%, the two means, and their legend.
void Chart(PageContext& context, Engine::Transform& parent, MenuScreenHistory::Widgets& widgets) {
    // Fills three fields of widgets, weightLine, influenceLine and span, and so has to run before
    // Build moves widgets into the screen.
    const Theme::Palette& palette = context.ui.GetTheme().palette;
    Engine::GameObject& card = Card(context, parent, "Chart");
    context.ui.Paragraph(card.GetTransform(), "Heading", HistoryPage::Word(context, "chartHeading"),
                         Role::Heading);
    Engine::GameObject& plot = Block(context, card.GetTransform(), "Plot", PlotHeight);
    // The rules are made before the two lines so that they lie behind them. The level gives the
    // name: Rule0, Rule50 and Rule100.
    for (const float level : {0.0f, 0.5f, 1.0f}) {
        Engine::GameObject& rule = context.ui.Container(
            "Rule" + std::to_string(static_cast<int>(level * 100.0f)), plot.GetTransform());
        const float y = PlotInset + level * (PlotHeight - 2.0f * PlotInset);
        // Both anchors sit on the plot's bottom edge, so the insets alone give the height, and the
        // negative one lifts the top edge above the anchor. For level 0.5, y is 20 + 0.5 * 340 =
        // 190 and the rule covers 188.5 to 191.5, the thickness of 3 centred on its level.
        rule.GetRectTransform()->Stretch({0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, y - GridLine * 0.5f},
                                         {0.0f, -(y + GridLine * 0.5f)});
        auto& image = rule.AddComponent<Engine::Image>();
        image.SetColor(palette.text.WithAlpha(0.14f));
        image.SetRaycastTarget(false);
    }
    // A line is tied to its legend below by colour alone, accent for weight and primary for
    // influence, so a colour has to change in both places.
    widgets.weightLine = Line(context, plot.GetTransform(), "WeightLine", palette.accent);
    widgets.influenceLine = Line(context, plot.GetTransform(), "InfluenceLine", palette.primary);
    Engine::Text& span = context.ui.Paragraph(card.GetTransform(), "Span", "", Role::Body);
    span.SetFontSize(DetailFontSize);
    span.SetAlignment(Engine::TextAnchor::UpperCenter);
    widgets.span = &span;
    context.ui
        .Paragraph(card.GetTransform(), "WeightLegend", "— " + HistoryPage::Word(context, "weightLegend"),
                   Role::Body)
        .SetColor(palette.accent);
    context.ui
        .Paragraph(card.GetTransform(), "InfluenceLegend",
                   "— " + HistoryPage::Word(context, "influenceLegend"), Role::Body)
        .SetColor(palette.primary);
}

// The index only names the row's object. Which result the row shows is not decided here; the
// returned pointers let the screen fill it.
MenuScreenHistory::Row Row(PageContext& context, Engine::Transform& rows, int index) {
    const Theme::Palette& palette = context.ui.GetTheme().palette;
    Engine::GameObject& row = context.ui.Surface(rows, "Row" + std::to_string(index)).GetGameObject();
    // The row's children are anchored, not stacked, so the Rows column is told the height
    // outright.
    row.AddComponent<Engine::LayoutElement>().SetPreferredHeight(RowHeight);
    Engine::GameObject& pentagon = context.ui.Container("Pentagon", row.GetTransform());
    // Anchor and pivot are both the middle of the left edge, so the box stays centred in the row's
    // height whatever RowHeight is.
    pentagon.GetRectTransform()->Place({0.0f, 0.5f}, {0.0f, 0.5f},
                                       {2.0f * RowPentagonRadius, 2.0f * RowPentagonRadius},
                                       {CardPadding, 0.0f});
    // Grid, fill and outline take the same radius, so their shapes share one scale. Made in this
    // order, the fill lies over the grid and the outline over the fill.
    ResultsChart::Grid(context.ui, pentagon.GetTransform(), RowPentagonRadius);
    UI::UIPolygon& fill =
        ResultsChart::Pentagon(context.ui, pentagon.GetTransform(), "Fill", RowPentagonRadius, true, 0.0f,
                               palette.accent.WithAlpha(0.35f), 0.0f);
    UI::UIPolygon& outline = ResultsChart::Pentagon(context.ui, pentagon.GetTransform(), "Outline",
                                                    RowPentagonRadius, false, 5.0f, palette.accent, 0.0f);
    Engine::Text& date = context.ui.Paragraph(row.GetTransform(), "Date", "", Role::Heading);
    // The date has the upper half of the row and the detail the lower, each aligned towards the
    // middle so that they read as a pair. Of its 115 the date keeps 86.2 after 28.8 at the top;
    // the detail keeps 87.8 after 19.2 below and 8 above.
    date.GetRectTransform().Stretch({0.0f, 0.5f}, {1.0f, 1.0f}, {RowTextLeft, 0.0f},
                                    {CardPadding, CardPadding * 0.6f});
    date.SetAlignment(Engine::TextAnchor::LowerLeft);
    Engine::Text& detail = context.ui.Paragraph(row.GetTransform(), "Detail", "", Role::Body);
    detail.GetRectTransform().Stretch({0.0f, 0.0f}, {1.0f, 0.5f}, {RowTextLeft, CardPadding * 0.4f},
                                      {CardPadding, 8.0f});
    detail.SetAlignment(Engine::TextAnchor::UpperLeft);
    detail.SetFontSize(DetailFontSize);
    // The order is that of Row's fields. Date and detail share a type, as do fill and outline, so
    // a swap would still compile.
    return {&row, &date, &detail, &fill, &outline};
}

// The question before deleting, over the whole page; hidden until asked.
Engine::GameObject& Confirm(PageContext& context, Engine::GameObject& page, MenuScreenHistory& screen) {
    const Theme::Layout& layout = context.ui.GetTheme().layout;
    Engine::GameObject& confirm = context.ui.Container("Confirm", page.GetTransform());
    // Made before the card so that it darkens the page behind the card and not the card itself.
    auto& shade = context.ui.Container("Shade", confirm.GetTransform()).AddComponent<Engine::Image>();
    shade.SetColor(Engine::Color{0.12f, 0.09f, 0.2f, 0.55f});
    Engine::GameObject& card = context.ui.Surface(confirm.GetTransform(), "Card").GetGameObject();
    WidgetFactory::Column(card, layout.sectionGap * 0.75f,
                          {ConfirmPadding, ConfirmPadding, ConfirmPadding, ConfirmPadding});
    // As tall as what it says, centred on the page.
    card.GetRectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {ConfirmWidth, 0.0f});
    // Replaces the zero height given to Place and leaves the width at 912.
    card.AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    context.ui.Paragraph(card.GetTransform(), "Heading", HistoryPage::Word(context, "delete"), Role::Heading);
    context.ui.Paragraph(card.GetTransform(), "Text", HistoryPage::Word(context, "confirmText"), Role::Body);
    Engine::GameObject& buttons = Block(context, card.GetTransform(), "Buttons", ButtonHeight);
    Engine::Button& cancel =
        context.ui.MakeButton(buttons.GetTransform(), "Cancel", HistoryPage::Word(context, "cancel"),
                              WidgetFactory::ButtonStyle::Secondary);
    Engine::Button& remove =
        context.ui.MakeButton(buttons.GetTransform(), "Delete", HistoryPage::Word(context, "confirmDelete"),
                              WidgetFactory::ButtonStyle::Primary);
    SideBySide(cancel, remove, layout.buttonGap);
    // Both buttons only call the screen: hiding the question and deleting the results are its
    // work, not done here.
    cancel.onClick.Subscribe<&MenuScreenHistory::CancelDelete>(screen);
    remove.onClick.Subscribe<&MenuScreenHistory::ConfirmDelete>(screen);
    // The finished question is switched off as a whole, shade and card together, and goes to the
    // screen as widgets.confirm.
    confirm.SetActive(false);
    return confirm;
}

// Answers the text for callers that need it later: Build keeps the one for the range in widgets
// and lets go of the one for the limit.
Engine::Text& Note(PageContext& context, Engine::Transform& parent, std::string name, std::string_view key) {
    Engine::Text& note =
        context.ui.Paragraph(parent, std::move(name), HistoryPage::Word(context, key), Role::Body);
    note.SetFontSize(NoteFontSize);
    note.SetAlignment(Engine::TextAnchor::UpperCenter);
    return note;
}

} // namespace

// Looks the page up by name, so the index follows when rows are added or moved; in the present
// table it is 10. It must not be called while MakeRows is running, since that would enter the
// initialisation of the table's static a second time.
int HistoryPage::ScreenIndex() {
    const auto& rows = PageTable::Rows();
    const auto found =
        std::find_if(rows.begin(), rows.end(), [](const PageRow& row) { return row.name == Name; });
    return static_cast<int>(found - rows.begin());
}

// Fixes the page name, so a caller on another page needs only the key. The reference from Label is
// passed on without a copy.
const std::string& HistoryPage::Word(const PageContext& context, std::string_view key) {
    return context.texts.Label(Name, key);
}

History::ComparisonWords HistoryPage::ComparisonWords(const PageContext& context) {
    // With no return type given, the lambda answers a string by value, so each label is copied
    // into the result.
    const auto word = [&](std::string_view key) {
        return Word(context, key);
    };
    // The values are matched to the fields of ComparisonWords by position, and all of them are
    // strings, so a change of order there has to be made here too.
    return {word("compareWhole"), word("weightUp"),      word("weightDown"),    word("weightSame"),
            word("influenceUp"),  word("influenceDown"), word("influenceSame"), word("compareBoth"),
            word("compareAdded"), word("compareDropped")};
}

History::HistoryLink& HistoryPage::Link(PageContext& context, Engine::GameObject& page,
                                        Engine::Transform& column) {
    auto& link = page.AddComponent<History::HistoryLink>();
    Engine::Button& open =
        ColumnButton(context, column, "HistoryLink", Word(context, "open"), WidgetFactory::ButtonStyle::Link);
    open.onClick.Subscribe<&History::HistoryLink::Open>(link);
    link.SetControl(&open.GetGameObject());
    // The target is looked up rather than written as a number, so the link still leads here after
    // rows are inserted before this page.
    link.SetController(&context.controller, ScreenIndex());
    return link;
}

Screen::MenuScreen& HistoryPage::Build(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    // Added before any widget because the buttons made below subscribe to it.
    auto& screen = page.AddComponent<MenuScreenHistory>();
    screen.SetController(&context.controller);
    const Theme::Layout& layout = context.ui.GetTheme().layout;
    // The page's one control, Back, is in row 0, so FooterRows answers 1 here.
    Engine::RectTransform& column = context.ui.ScrollView(page, row.FooterRows());
    MenuScreenHistory::Widgets widgets;
    widgets.content = &column;
    const PageText& text = context.texts.Page(row.name);
    // Without an authored lead no object is made, so the column gets neither a blank line nor its
    // gap.
    if (!text.lead.empty())
        context.ui.Paragraph(column, "Lead", text.lead, Role::Lead);

    // What makes sense only with results lies under this one object, beside the Empty card, so
    // that the screen can switch between the two as wholes.
    Engine::GameObject& filled = context.ui.Container("Kept", column);
    WidgetFactory::Column(filled, layout.sectionGap, {});
    widgets.filled = &filled;
    Engine::Text& count = context.ui.Paragraph(filled.GetTransform(), "Count", "", Role::Heading);
    count.SetAlignment(Engine::TextAnchor::UpperCenter);
    widgets.count = &count;
    Chart(context, filled.GetTransform(), widgets);

    context.ui.Paragraph(filled.GetTransform(), "ListHeading", Word(context, "listHeading"), Role::Heading);
    Engine::GameObject& rows = context.ui.Container("Rows", filled.GetTransform());
    WidgetFactory::Column(rows, layout.paragraphGap * 1.5f, {});
    std::vector<MenuScreenHistory::Row> shown;
    // All ten rows, Row0 to Row9, are made at once, however few results are kept, and stand in
    // shown from top to bottom. Changing RowsShown also means changing the "0 to 9" in Objects.
    for (int index = 0; index < RowsShown; ++index)
        shown.push_back(Row(context, rows.GetTransform(), index));
    widgets.range = &Note(context, filled.GetTransform(), "Range", "range");
    Engine::GameObject& pager = Block(context, filled.GetTransform(), "Pager", ButtonHeight);
    Engine::Button& newer = context.ui.MakeButton(pager.GetTransform(), "Newer", Word(context, "newer"),
                                                  WidgetFactory::ButtonStyle::Secondary);
    Engine::Button& older = context.ui.MakeButton(pager.GetTransform(), "Older", Word(context, "older"),
                                                  WidgetFactory::ButtonStyle::Secondary);
    SideBySide(newer, older, layout.buttonGap);
    newer.onClick.Subscribe<&MenuScreenHistory::ShowNewer>(screen);
    older.onClick.Subscribe<&MenuScreenHistory::ShowOlder>(screen);
    // The screen gets the GameObjects because each button is shown or hidden whole.
    widgets.newer = &newer.GetGameObject();
    widgets.older = &older.GetGameObject();
    Note(context, filled.GetTransform(), "Limit", "limit");
    // This button only raises the question; the one that confirms is Confirm/Card/Buttons/Delete.
    ColumnButton(context, filled.GetTransform(), "Delete", Word(context, "delete"),
                 WidgetFactory::ButtonStyle::Secondary)
        .onClick.Subscribe<&MenuScreenHistory::AskDelete>(screen);

    Engine::GameObject& empty = Card(context, column, "Empty");
    context.ui.Paragraph(empty.GetTransform(), "Text", Word(context, "empty"), Role::Body);
    widgets.empty = &empty;

    // The question hangs on the page and not on the column, so it does not scroll away. It is the
    // last field to be set, just before widgets is moved from.
    widgets.confirm = &Confirm(context, page, screen);
    screen.SetWidgets(std::move(widgets));
    screen.SetRows(std::move(shown));
    // Matched by position again: the singular and plural of the count, then the words for a row's
    // date and detail, the range and the chart's span.
    screen.SetWords({Word(context, "countOne"), Word(context, "countMany"), Word(context, "date"),
                     Word(context, "detail"), Word(context, "range"), Word(context, "span")});
    return screen;
}

void HistoryPage::Finish(Screen::MenuScreen&, Engine::GameObject& page) {
    // Later siblings are drawn in front, so a footer made after Build would cover the question.
    // The name has to match the one given in Confirm; if nothing is found, the order stays as it
    // is.
    if (Engine::Transform* confirm = page.GetTransform().Find("Confirm"))
        confirm->SetAsLastSibling();
}

// The keys that may be passed to Word, in one list. Those starting with keep, share and card are
// not read by Build, so one that looks idle here may be needed by another page.
std::vector<std::string_view> HistoryPage::Labels() {
    return {"chartHeading",  "span",           "weightLegend", "influenceLegend",
            "listHeading",   "countOne",       "countMany",    "date",
            "detail",        "range",          "newer",        "older",
            "limit",         "empty",          "delete",       "confirmText",
            "confirmDelete", "cancel",         "open",         "keepQuestion",
            "keepYes",       "keepNo",         "keepUnasked",  "keepKept",
            "keepNotKept",   "compareHeading", "compareWhole", "weightUp",
            "weightDown",    "weightSame",     "influenceUp",  "influenceDown",
            "influenceSame", "compareBoth",    "compareAdded", "compareDropped",
            "share",         "shareSaved",     "shareFailed",  "cardWeight",
            "cardInfluence", "cardNote"};
}

// Paths are relative to the page, and RowN stands for each numbered row. They repeat the names
// given in Build and its helpers by hand, so renaming an object there means renaming it here.
std::vector<ObjectRow> HistoryPage::Objects() {
    return {
        {"Scroll/Viewport/Content/Lead", "the lead line"},
        {"Scroll/Viewport/Content/Kept", "what shows while something is kept"},
        {"Scroll/Viewport/Content/Kept/Count", "how many results are kept"},
        {"Scroll/Viewport/Content/Kept/Chart/Plot",
         "the chart over time: `WeightLine` (mean weight) and "
         "`InfluenceLine` (mean influence), UIPolyline, oldest left"},
        {"Scroll/Viewport/Content/Kept/Rows/RowN",
         "row N (0 to 9) of the results shown, newest first: `Date`, `Detail` (the two means) and `Pentagon` "
         "(`Fill` and `Outline`, UIPolygon, the weights)"},
        {"Scroll/Viewport/Content/Kept/Range", "which of them the rows show (\"1 a 10 de 37\")"},
        {"Scroll/Viewport/Content/Kept/Pager/Newer", "the newer ones (shown when there are)"},
        {"Scroll/Viewport/Content/Kept/Pager/Older", "the older ones (shown when there are)"},
        {"Scroll/Viewport/Content/Kept/Limit", "the limit of 500, the oldest going first"},
        {"Scroll/Viewport/Content/Kept/Delete", "\"Apagar histórico\": asks first"},
        {"Scroll/Viewport/Content/Empty", "what shows while nothing is kept"},
        {"Confirm", "the question before deleting, over the page: `Card/Text`, `Card/Buttons/Cancel`, "
                    "`Card/Buttons/Delete` (deletes every kept result and the file)"},
    };
}

} // namespace Corvane::Quintara::Content
