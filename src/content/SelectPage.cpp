/*
 * Builds the widgets of the selection page and hands them to its MenuScreenSelect. Build adds that
 * screen component first, because the list, preview and counter builders each pass it the pieces
 * they made. Vertical positions form a chain: the preview's centre follows from the header and
 * lead heights, and the list's top follows from that centre, so changing one measure moves all
 * that lies below it. Finish is a separate, later step, since it needs the "Next" button to be on
 * the page already.
 */
#include "content/SelectPage.h"

#include "app/screen/select/MenuScreenSelect.h"
#include "app/screen/select/SelectStressor.h"
#include "content/ArtLibrary.h"
#include "content/PageTexts.h"
#include "content/PentagonFigure.h"
#include "content/StressorCatalogue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "ui/TouchTarget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Corvane::Quintara::Content {

namespace {

using Screen::MenuScreenSelect;
using Screen::SelectStressor;

// Reference units, measured down from the top of the page.
constexpr float LeadHeight = 76.0f;
constexpr float PreviewRadius = 225.0f;
// Wide enough for the longest keyword, "SEDENTARISMO", with room at both ends, at the smallest
// size the app sets a text at.
constexpr PentagonFigure::ChipLook PreviewChip{{350.0f, 80.0f}, {}, {}, 42};
// Side of the counter's square. ChipCentre takes it too, so a change here can also move the corner
// chips.
constexpr float CounterSize = 196.0f;
constexpr float EntryHeight = 120.0f;
// Used both as the column's spacing and as the gap given to each entry's touch target; the two
// must stay equal.
constexpr float EntryGap = 14.0f;
constexpr float CheckSize = 72.0f;

// The pentagon's centre: below the header and the lead by the top corner's chip and the radius.
float PreviewCentre(const PageContext& context) {
    // With the theme's default header height of 300 this is 300 + 76 + 40 + 225 + 6 = 647 units
    // below the page's top.
    return context.ui.GetTheme().layout.headerHeight + LeadHeight + PreviewChip.size.y * 0.5f +
           PreviewRadius + 6.0f;
}

// The list begins below the bottom corners' chips.
float ListTop(const PageContext& context) {
    // CornerOffset counts y upward, so a corner below the centre has a negative y, and the minus
    // turns it into a depth.
    const float bottomCornerDepth = -PentagonFigure::CornerOffset(2, PreviewRadius).y;
    return PreviewCentre(context) + bottomCornerDepth + PreviewChip.size.y * 0.5f + 24.0f;
}

std::string EntryName(std::size_t index) {
    // Two digits keep the names of the twelve possible entries equally long: index 0 gives
    // "Entry00" and index 11 "Entry11".
    char name[16];
    std::snprintf(name, sizeof name, "Entry%02zu", index);
    return name;
}

// A rectangle of a fixed size centred `fromTop` reference units below the top of the page.
void PlaceFromTop(Engine::GameObject& object, Engine::Vector2 size, float fromTop) {
    // Anchored to the top edge's middle with the pivot at the object's own centre. The y axis
    // points up, so 647 below the top is written as -647.
    object.GetRectTransform()->Place({0.5f, 1.0f}, {0.5f, 0.5f}, size, {0.0f, -fromTop});
}

void BuildPreview(PageContext& context, Engine::GameObject& page, MenuScreenSelect& screen) {
    const Theme::Palette& palette = context.ui.GetTheme().palette;
    Engine::GameObject& preview = context.ui.Container("Preview", page.GetTransform());
    PlaceFromTop(preview, {2.0f * PreviewRadius, 2.0f * PreviewRadius}, PreviewCentre(context));
    PentagonFigure::Board(context, preview.GetTransform(), PreviewRadius);
    // The shared look is a constant without colours; this copy takes them from the theme, which is
    // known only at run time.
    PentagonFigure::ChipLook look = PreviewChip;
    look.fill = palette.secondary;
    look.text = palette.onSecondary;
    std::vector<Engine::Handle<Engine::Text>> corners;
    for (int corner = 0; corner < PentagonFigure::Corners; ++corner) {
        Engine::GameObject& chip = PentagonFigure::Chip(
            context, preview.GetTransform(), "Corner" + std::to_string(corner),
            PentagonFigure::ChipCentre(corner, PreviewRadius, PreviewChip.size.x, CounterSize), look);
        // Collected in corner order, so position i in the vector is the text of chip "Corner" i.
        corners.emplace_back(chip.GetComponentInChildren<Engine::Text>(true));
    }
    screen.SetQuintaraStressors(std::move(corners));
}

void BuildCounter(PageContext& context, Engine::GameObject& page, MenuScreenSelect& screen) {
    Engine::GameObject& counter = context.ui.Container("Counter", page.GetTransform());
    // The same centre as the preview's, which puts the counter in the middle of the pentagon.
    PlaceFromTop(counter, {CounterSize, CounterSize}, PreviewCentre(context));
    auto& background = counter.AddComponent<Engine::Image>();
    background.SetRaycastTarget(false);
    // Kept in a local because it is used twice: as the picture the counter starts with and,
    // further down, as the screen's locked picture. Only the last use may move it.
    std::shared_ptr<Engine::Sprite> locked = context.art.Sprite("counter-locked");
    background.SetSprite(locked);
    // The bottom inset of 196 * 0.18, about 35 units, shifts the middle of the text's box up by
    // about 18.
    Engine::Text& value =
        context.ui.Paragraph(counter.GetTransform(), "Value", "0", WidgetFactory::TextRole::Title);
    // Above the badge's padlock or check.
    value.GetRectTransform().Stretch({0, 0}, {1, 1}, {0, CounterSize * 0.18f}, {0, 0});
    value.SetFontSize(84);
    screen.SetCounter(&value);
    screen.SetCounterBg(&background);
    screen.SetCounterLocked(std::move(locked));
    screen.SetCounterUnlocked(context.art.Sprite("counter-unlocked"));
}

// The round box at the entry's right: empty, and filled with a tick while the entry is on.
Engine::Image& CheckImage(PageContext& context, Engine::GameObject& entry, std::string name,
                          std::shared_ptr<Engine::Sprite> picture) {
    Engine::GameObject& object = context.ui.Container(std::move(name), entry.GetTransform());
    // Anchor and pivot are both the middle of the right edge, so the picture covers the strip from
    // 40 to 112 units inside the entry's right side.
    object.GetRectTransform()->Place({1.0f, 0.5f}, {1.0f, 0.5f}, {CheckSize, CheckSize}, {-40.0f, 0.0f});
    auto& image = object.AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    image.SetSprite(std::move(picture));
    return image;
}

// The two pictures every entry shows, looked up once in BuildList and shared by the rows instead
// of being fetched per row.
struct EntryArt {
    std::shared_ptr<Engine::Sprite> box;
    std::shared_ptr<Engine::Sprite> check;
};

// A white card that toggles: its label fades while it is locked (the label is the toggle's
// tinted graphic) and the tick shows while it is on.
SelectStressor& BuildEntry(PageContext& context, Engine::Transform& column, std::size_t index,
                           const EntryArt& art) {
    const Theme& theme = context.ui.GetTheme();
    Engine::GameObject& entry = context.ui.Container(EntryName(index), column);
    auto& row = entry.AddComponent<Engine::LayoutElement>();
    row.SetPreferredHeight(EntryHeight);
    auto& card = entry.AddComponent<Engine::Image>();
    entry.AddComponent<UI::TouchTarget>().ForRow(&row, &card, EntryHeight, EntryGap);
    card.SetColor(theme.palette.surface);
    if (const auto& picture = context.ui.GetArt().card) {
        card.SetSprite(picture);
        card.SetType(Engine::Image::Type::Sliced);
    }
    auto& toggle = entry.AddComponent<Engine::Toggle>();
    auto& select = entry.AddComponent<SelectStressor>();

    Engine::Text& label =
        context.ui.Paragraph(entry.GetTransform(), "Label", "", WidgetFactory::TextRole::Body);
    // The right inset is 72 + 64 = 136 units. The check box reaches 112 units in from that side,
    // so 24 units stay free between text and box.
    label.GetRectTransform().Stretch({0, 0}, {1, 1}, {44.0f, 0.0f}, {CheckSize + 64.0f, 0.0f});
    label.SetAlignment(Engine::TextAnchor::MiddleLeft);
    label.SetFontSize(42);
    label.SetColor(theme.palette.text);
    // Box and tick get the same place, so the tick lies exactly over the box. Only the tick
    // becomes the toggle's graphic; the box is not tied to the toggle's state.
    CheckImage(context, entry, "Box", art.box);
    Engine::Image& check = CheckImage(context, entry, "Check", art.check);

    select.SetLabel(&label);
    select.SetSelectedColor(theme.palette.primary);
    select.SetUnselectedColor(theme.palette.text);
    toggle.SetTargetGraphic(&label);
    toggle.SetGraphic(&check);
    toggle.onValueChanged.Subscribe<&SelectStressor::OnSelectChanged>(select);
    return select;
}

// The page's scroll view, named "List", from below the preview down to the footer.
Engine::RectTransform& ListColumn(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    const Theme::Layout& layout = context.ui.GetTheme().layout;
    Engine::RectTransform& column = context.ui.ScrollView(page, row.FooterRows());
    // ScrollView returns the content object, whose parent is the viewport and whose grandparent is
    // the scroll object. This cast depends on that nesting.
    auto& scroll = static_cast<Engine::RectTransform&>(*column.Parent()->Parent());
    scroll.GetGameObject().SetName("List");
    // Replaces the top edge ScrollView chose, just under the header, with one below the preview.
    // The viewport is stretched over this object and follows it.
    scroll.Stretch({0, 0}, {1, 1}, {0, context.ui.FooterHeight(row.FooterRows())}, {0, ListTop(context)});
    auto& stack = *column.GetGameObject().GetComponent<Engine::VerticalLayoutGroup>();
    stack.SetSpacing(EntryGap);
    stack.SetPadding({layout.margin, layout.margin, EntryGap, EntryGap * 2.0f});
    return column;
}

void BuildList(PageContext& context, Engine::GameObject& page, const PageRow& row, MenuScreenSelect& screen) {
    Engine::RectTransform& column = ListColumn(context, page, row);
    const EntryArt art{context.art.Sprite("check-off"), context.art.Sprite("check-on")};
    const std::vector<Stressors::Stressor*> catalogue = context.catalogue.Entries();
    std::vector<Engine::Handle<SelectStressor>> entries;
    // A catalogue of 20 gives 12 rows, one of 7 gives 7. The catalogue sets only the number of
    // rows here; no row is tied to a stressor yet.
    for (std::size_t index = 0; index < std::min(SelectPage::ListLength, catalogue.size()); ++index)
        entries.emplace_back(&BuildEntry(context, column, index, art));
    screen.SetAllSelectStressors(std::move(entries));
    // The screen gets the whole catalogue, not just as many stressors as there are rows. The
    // pointers do not own their entries, so the catalogue must outlive their use.
    screen.SetAllStressors(catalogue);
}

} // namespace

Screen::MenuScreen& SelectPage::Build(PageContext& context, Engine::GameObject& page, const PageRow& row) {
    auto& screen = page.AddComponent<MenuScreenSelect>();
    context.ui.Lead(page, context.texts.Page(row.name).lead, LeadHeight);
    BuildList(context, page, row, screen);
    BuildPreview(context, page, screen);
    BuildCounter(context, page, screen);
    return screen;
}

void SelectPage::Finish(Screen::MenuScreen& screen, Engine::GameObject& page) {
    // Null when the page has no child of that name; the screen is then given a null button. The
    // cast below throws if the screen is not the type Build created.
    Engine::Transform* next = page.GetTransform().Find("Next");
    dynamic_cast<MenuScreenSelect&>(screen).SetNextButton(
        next ? next->GetGameObject().GetComponent<Engine::Button>() : nullptr);
}

} // namespace Corvane::Quintara::Content
