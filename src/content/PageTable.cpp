/*
 * Holds the fixed table of the menu's pages and writes two Markdown tables from it, one of the
 * controls and one of the named objects. MakeRows joins for each page its builder, footer
 * controls, object descriptions, optional finishing step and label keys, taking some from the
 * constants above it and some from the page classes. Rows builds the table on its first call and
 * hands out the same one from then on. A row's position is its screen index, so the order of the
 * rows is part of what the table says.
 */
#include "content/PageTable.h"

#include "app/MenuController.h"
#include "app/screen/MenuScreenAds.h"
#include "app/screen/history/MenuScreenHistory.h"
#include "app/screen/intro/MenuScreenIntro.h"
#include "app/screen/results/MenuScreenResultsCirculos.h"
#include "content/HistoryPage.h"
#include "content/PentagonPage.h"
#include "content/PlaceholderPage.h"
#include "content/PyramidPage.h"
#include "content/ReadingPage.h"
#include "content/ResultsCirculosPage.h"
#include "content/ResultsListPage.h"
#include "content/SelectPage.h"

#include <algorithm>

namespace Corvane::Quintara::Content {

namespace {

using C = MenuController;
constexpr auto Primary = WidgetFactory::ButtonStyle::Primary;
constexpr auto Secondary = WidgetFactory::ButtonStyle::Secondary;
constexpr auto Link = WidgetFactory::ButtonStyle::Link;

// The template argument is the method that is called, while the string is only the name printed by
// Operations. The compiler does not compare the two, so they have to be kept alike by hand.
const ControlOperation NextScreen = ControllerOperation<&C::NextScreen>("NextScreen");
const ControlOperation PrevScreen = ControllerOperation<&C::PrevScreen>("PrevScreen");
const ControlOperation NextResultScreen = ControllerOperation<&C::NextResultScreen>("NextResultScreen");
const ControlOperation PrevResultScreen = ControllerOperation<&C::PrevResultScreen>("PrevResultScreen");

// The named objects of a page that reads as a scrolled column.
std::vector<ObjectRow> ReadingObjects(bool withIllustration) {
    // The illustration goes in before the lead to keep the list in the order of the page. Only the
    // intro asks for it; HowToPlay and Ads pass false.
    std::vector<ObjectRow> objects{
        {"Scroll", "the page's scroll view (ScrollRect)"},
        {"Scroll/Viewport", "the clipping viewport (RectMask2D)"},
        {"Scroll/Viewport/Content", "the scrolled column"},
    };
    if (withIllustration)
        objects.push_back({"Scroll/Viewport/Content/Illustration", "the pentagon brand picture"});
    objects.push_back({"Scroll/Viewport/Content/Lead", "the lead line"});
    objects.push_back({"Scroll/Viewport/Content/SectionN",
                       "section N (from 0), with `Heading` (when authored) and `Body`"});
    return objects;
}

// A page's objects with its banner slots (AdSlotFactory) after them.
std::vector<ObjectRow> WithAdSlots(std::vector<ObjectRow> objects, const std::vector<ObjectRow>& slots) {
    // The first list is taken by value, so the caller's own stays unchanged and calls can be
    // nested. The closing page does that to add KeepRows after its banner slots.
    objects.insert(objects.end(), slots.begin(), slots.end());
    return objects;
}

const ObjectRow IntroTextSize{
    "Scroll/Viewport/Content/TextSize",
    "the text size choice (TextSizeSetting, kept in the preferences): `Heading`, and `Choices/Normal`, "
    "`Choices/Large`, `Choices/Largest` (1, 1.25 and 1.5 times the authored sizes)"};
const ObjectRow IntroAdSlot{
    "Scroll/Viewport/Content/AdSlot0",
    "the small banner slot (FillAd): `Default`, the blog's banner, or `Custom`, the ad "
    "(its picture on `Custom/Image`; a tap opens the ad's link)"};
const ObjectRow HistoryLinkRow{
    "Scroll/Viewport/Content/HistoryLink",
    "the way to the kept results (HistoryLink), its button `Open` shown only while "
    "something is kept"};
// Copies HistoryLinkRow, which must therefore stay defined above it: constants in one file are
// initialised from top to bottom.
const std::vector<ObjectRow> KeepRows{
    {"Scroll/Viewport/Content/Keep",
     "the question whether to keep the result on this device (KeepResultChoice): `Question`, `Answers/Yes`, "
     "`Answers/No` (the remembered answer shown filled) and `Status`"},
    HistoryLinkRow};
// One description serves the three results pages, so its path has to hold on each of them.
const ObjectRow ResultAdSlot{"Scroll/Viewport/Content/AdBand/AdSlot0",
                             "the big banner slot (FillAd), with `Default` and `Custom` as on the intro"};
const std::vector<ObjectRow> ClosingAdSlots{
    {"Scroll/Viewport/Content/AdSlot0",
     "the first big banner slot (FillAd, priority 0), with `Default` and `Custom`"},
    {"Scroll/Viewport/Content/AdSlot1",
     "the second (priority 1), filled after the first and never with its picture"}};

// The named objects of a pyramid page.
std::vector<ObjectRow> PyramidObjects() {
    // Used for both Stress and Reduce. The paths leave out the page's name, which ObjectsMarkdown
    // puts in front, so one list fits both.
    return {
        {"Backdrop", "the transparent surface behind the widgets that takes taps beside them"},
        {"Lead", "the instruction under the title"},
        {"Pyramid", "the drop target (Image with AdjustAlphaThreshold, tag `PyramidTarget`): the bottom "
                    "edge rates 0, the apex 1"},
        {"ScaleBottom", "the word for the bottom of the scale, under the pyramid"},
        {"ScaleTop", "the word for the top of the scale, beside the apex"},
        {"Pins", "the tray of pins"},
        {"Pins/PinN", "pin N (0 to 4): its picture, the pin (StressorWithPin) and its DraggableUIObject; "
                      "the pivot is the point's tip"},
        {"Pins/PinN/Badge/Label", "the keyword of pin N's stressor, in capitals"},
        {"Pins/PinN/Highlight", "the ring shown while pin N is chosen for placing by tap"},
        {"Tutorial", "the overlay shown while no pin is placed: a hand dragging a pin (`Track/Drag`) and a "
                     "hint (`Hint`)"},
    };
}

// Both pyramid pages take these same keys, so a key added here is listed for each of them.
const std::vector<std::string_view> PyramidLabels{"ScaleBottom", "ScaleTop", "Hint", "Pyramid"};

const std::vector<ObjectRow> PlaceholderObjects{
    {"Lead", "the lead line under the title"},
    {"Body", "the area between the lead and the buttons, where the page's own widgets go"},
};

// Numbers in the paths start at 0 while the texts count from one: Corner0 holds the first chosen
// keyword and Corner4 the fifth.
const std::vector<ObjectRow> SelectObjects{
    {"Lead", "the one line of instructions under the title"},
    {"Preview", "the pentagon preview"},
    {"Preview/Board", "its picture"},
    {"Preview/CornerN", "corner N (0 at the top, then clockwise): the N+1-th chosen keyword in capitals, "
                        "on `Label`; empty while fewer are chosen"},
    {"Counter", "how many are chosen, on the badge `counter-locked` (Image) until five, then on "
                "`counter-unlocked`; the number is `Value`"},
    {"List", "the scroll view of the stressors offered in this assessment (ScrollRect)"},
    {"List/Viewport", "the clipping viewport (RectMask2D)"},
    {"List/Viewport/Content", "the scrolled column"},
    {"List/Viewport/Content/EntryNN",
     "entry NN (00 to 11), also reached as `List/**/EntryNN`: a Toggle and its SelectStressor; `Label` "
     "shows the full name, `Check` the tick while it is on"},
};

// Item and corner share their number, so Item2 is the third keyword and lands on Corner2.
const std::vector<ObjectRow> PentagonObjects{
    {"Lead", "the lead line under the title"},
    {"Corners/Board", "the pentagon picture"},
    {"Corners/CornerN", "corner N (0 at the top, then clockwise), hidden until item N lands on it; "
                        "the keyword is on `Label`"},
    {"Items/ItemN", "the N+1-th chosen keyword in capitals (on `Label`), which flies to corner N"},
};

// The order is the flow, counted from 0 for Intro to 10 for History. Moving a row changes which
// page a relative step reaches: Stress is 4, so going two back gives 2, Select, and passes over
// Pentagon at 3. HistoryPage::ScreenIndex finds its row by name and needs no change.
std::vector<PageRow> MakeRows() {
    // A page lists its name, builder, controls, objects, finishing step and label keys, in that
    // order. The last two may be left off, as for HowToPlay, but a page with labels and no
    // finishing step needs the nullptr to hold the place. A control lists its name, label key,
    // footer row from 0, style and operations, and the operations are written in the order they
    // run.
    return {
        {"Intro",
         &ReadingPage::Intro,
         {{"Blog", "Blog", 0, Secondary, {PageOperation<&Screen::MenuScreenIntro::OpenBlog>("OpenBlog")}},
          // Every assessment starts fresh: the reset runs before the first page change.
          {"Next", "Next", 0, Primary, {ControllerOperation<&C::Reset>("Reset"), NextScreen}}},
         WithAdSlots(ReadingObjects(true), {IntroTextSize, IntroAdSlot, HistoryLinkRow}),
         nullptr,
         ReadingPage::IntroLabels()},
        {"HowToPlay",
         &ReadingPage::HowToPlay,
         {{"Back", "Back", 0, Secondary, {PrevScreen}}, {"Next", "Next", 0, Primary, {NextScreen}}},
         ReadingObjects(false)},
        // The page locks its next button until five are chosen.
        {"Select",
         &SelectPage::Build,
         {{"Back", "Back", 0, Secondary, {PrevScreen}}, {"Next", "Next", 0, Primary, {NextScreen}}},
         SelectObjects,
         &SelectPage::Finish},
        // The assembly moves on by itself.
        {"Pentagon", &PentagonPage::Build, {}, PentagonObjects},
        // Back from the stress pyramid passes over the assembly, which would move on by itself.
        {"Stress",
         &PyramidPage::Stress,
         {{"Back", "Back", 0, Secondary, {ControllerOperation<&C::Prev2Screens>("Prev2Screens")}},
          {"Next", "Next", 0, Primary, {NextScreen}}},
         PyramidObjects(),
         &PyramidPage::HandNextButton,
         PyramidLabels},
        {"Reduce",
         &PyramidPage::Reduce,
         {{"Back", "Back", 0, Secondary, {PrevScreen}},
          {"Next", "Next", 0, Primary, {ControllerOperation<&C::ShowResultScreen>("ShowResultScreen")}}},
         PyramidObjects(),
         &PyramidPage::HandNextButton,
         PyramidLabels},
        {"ResultsMais",
         &ResultsListPage::Mais,
         {{"Next", "Next", 0, Primary, {NextResultScreen}}},
         WithAdSlots(ResultsListPage::Objects(false), {ResultAdSlot}),
         &ResultsListPage::FinishMais,
         ResultsListPage::Labels()},
        {"ResultsMenos",
         &ResultsListPage::Menos,
         {{"Back", "Back", 0, Secondary, {PrevResultScreen}},
          {"Next", "Next", 0, Primary, {NextResultScreen}}},
         WithAdSlots(ResultsListPage::Objects(true), {ResultAdSlot}),
         &ResultsListPage::FinishMenos,
         ResultsListPage::Labels()},
        {"ResultsCirculos",
         &ResultsCirculosPage::Build,
         {{"Back", "Back", 0, Secondary, {PrevResultScreen}},
          {"Next", "Next", 0, Primary, {NextScreen}},
          {"Blog",
           "Blog",
           1,
           Link,
           {PageOperation<&Screen::Results::MenuScreenResultsCirculos::OpenBlog>("OpenBlog")}}},
         WithAdSlots(ResultsCirculosPage::Objects(), {ResultAdSlot}),
         nullptr,
         ResultsCirculosPage::Labels()},
        {"Ads",
         &ReadingPage::Ads,
         {{"Back", "Back", 0, Secondary, {PrevScreen}},
          {"Restart", "Restart", 0, Primary, {ControllerOperation<&C::GoToFirstScreen>("GoToFirstScreen")}},
          {"Blog", "Blog", 1, Link, {PageOperation<&Screen::MenuScreenAds::OpenBlog>("OpenBlog")}},
          {"Store", "Store", 1, Link, {PageOperation<&Screen::MenuScreenAds::OpenCalmera>("OpenCalmera")}}},
         WithAdSlots(WithAdSlots(ReadingObjects(false), ClosingAdSlots), KeepRows)},
        // Reached from the intro and the closing page, and back to the one it came from.
        {HistoryPage::Name,
         &HistoryPage::Build,
         {{"Back", "Back", 0, Secondary, {PageOperation<&Screen::MenuScreenHistory::Back>("Back")}}},
         HistoryPage::Objects(),
         &HistoryPage::Finish,
         HistoryPage::Labels()},
    };
}

// Joins the operation names in their order: the intro's Next gives Reset, then NextScreen. A
// control without operations gives an empty text.
std::string Operations(const ControlRow& control) {
    std::string text;
    for (const ControlOperation& operation : control.operations) {
        // Text is still empty only before the first name, so the separator comes between names and
        // never at either end.
        if (!text.empty())
            text += ", then ";
        text += "`" + std::string(operation.name) + "`";
    }
    return text;
}

} // namespace

// Rows are numbered from 0, so the count is the highest number plus one. ResultsCirculos has
// controls in rows 0, 0 and 1, which makes 2.
int PageRow::FooterRows() const {
    // Starting from 1 means that a page without controls, such as Pentagon, still counts one row.
    int rows = 1;
    for (const ControlRow& control : controls)
        rows = std::max(rows, control.row + 1);
    return rows;
}

// The table is never changed after it is built, so references to its rows stay good for as long as
// the program runs normally.
const std::vector<PageRow>& PageTable::Rows() {
    // Built on the first call, and only once even if several threads ask together. That call must
    // not come from the initialisation of a static in another file, because the constants MakeRows
    // copies, such as KeepRows, might not exist yet.
    static const std::vector<PageRow> rows = MakeRows();
    return rows;
}

// Writes one line for each control, with the page's index and name repeated on each, so Ads fills
// four lines.
std::string PageTable::ControlsMarkdown() {
    std::string text = "| screen | control | label key | row | calls |\n|---|---|---|---|---|\n";
    const auto& rows = Rows();
    // Counts by index because the number is printed. Pentagon has no controls and so no line, but
    // it still uses up its index: the numbers go from 2 to 4 and remain the screen indices.
    for (std::size_t index = 0; index < rows.size(); ++index)
        for (const ControlRow& control : rows[index].controls)
            text += "| " + std::to_string(index) + " `" + std::string(rows[index].name) + "` | `" +
                    std::string(control.name) + "` | `" + std::string(control.labelKey) + "` | " +
                    std::to_string(control.row) + " | " + Operations(control) + " |\n";
    return text;
}

// Puts the page's place in the scene before each path, so Confirm on the history page becomes
// Canvas/Screens/History/Confirm. Placeholders such as RowN are written as they stand.
std::string PageTable::ObjectsMarkdown() {
    std::string text = "| path | what it is |\n|---|---|\n";
    for (const PageRow& row : Rows())
        for (const ObjectRow& object : row.objects)
            text += "| `Canvas/Screens/" + std::string(row.name) + "/" + std::string(object.path) + "` | " +
                    std::string(object.what) + " |\n";
    return text;
}

} // namespace Corvane::Quintara::Content
