/*
 * Builds the circles page as a tree of objects and hands the parts that change at run time to its
 * MenuScreenResultsCirculos. Each category gets a card with a grid of its own, and the chips are
 * made once, in a holder beside the cards, so that a chip can move into a card without being built
 * again. The screen component is added first but gets its tabs, chips and holder last, when all of
 * them exist. Object names, label keys and the paths in Objects() are plain strings that have to
 * agree with each other, so a rename in one place needs the same rename in the others.
 */
#include "content/ResultsCirculosPage.h"

#include "app/screen/results/MenuScreenResultsCirculos.h"
#include "app/screen/results/MenuScreenResultsTab.h"
#include "app/stressors/Stressor.h"
#include "content/AdSlotFactory.h"
#include "content/ContentSettings.h"
#include "content/PageTexts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/UIPolygon.h"

#include <array>

namespace Corvane::Quintara::Content {

namespace {

using Screen::Results::MenuScreenResultsCirculos;
using Screen::Results::MenuScreenResultsTab;
using Type = Stressors::Stressor::StressType;
using Role = WidgetFactory::TextRole;

// This order is the order of the cards down the page and of the tab list the screen gets. A
// category added here also needs its two keys in Labels().
constexpr std::array<Type, 4> Categories{Type::INTERNO, Type::MAU_HABITO, Type::RELACAO_INTERPESSOAL,
                                         Type::EXTERNO};
// One chip per position of the selection, which always holds five.
constexpr int StressorObjects = 5;
constexpr float CardPadding = 44.0f;
constexpr float HeaderHeight = 64.0f;
// The dot's diameter: its centre is put 20 units in, so its left edge lies on the header's left
// edge.
constexpr float DotSize = 40.0f;
// Enough sides to look round: each spans 360 / 48 = 7.5 degrees, about 2.6 units long at a radius
// of 20.
constexpr int DotSides = 48;
constexpr int AboutFontSize = 42;
constexpr Engine::Vector2 ChipSize{360.0f, 84.0f};
constexpr Engine::Vector2 ChipGap{18.0f, 18.0f};
constexpr int ChipFontSize = 42;

// The category's name after a round dot of its colour.
void Header(PageContext& context, Engine::Transform& tab, const std::string& name, Engine::Color color) {
    Engine::GameObject& header = context.ui.Container("Header", tab);
    // The dot and the name are placed by anchors and give the column no height to go by, so the
    // row states its own.
    header.AddComponent<Engine::LayoutElement>().SetPreferredHeight(HeaderHeight);
    Engine::GameObject& dot = context.ui.Container("Dot", header.GetTransform());
    // Centred on its pivot: a polygon's radius is measured from there.
    dot.GetRectTransform()->Place({0.0f, 0.5f}, {0.5f, 0.5f}, {DotSize, DotSize}, {DotSize * 0.5f, 0.0f});
    auto& circle = dot.AddComponent<UI::UIPolygon>();
    circle.SetRaycastTarget(false);
    circle.SetColor(color);
    circle.DrawPolygon(DotSides);
    Engine::Text& title = context.ui.Paragraph(header.GetTransform(), "Name", name, Role::Heading);
    // The name starts 40 + 24 = 64 units from the left, clear of the dot, and takes the rest of
    // the row.
    title.GetRectTransform().Stretch({0, 0}, {1, 1}, {DotSize + 24.0f, 0.0f}, {0.0f, 0.0f});
    title.SetAlignment(Engine::TextAnchor::MiddleLeft);
    title.SetColor(color);
}

// Used for the tabs' grids and for the holder alike, so a chip keeps its size when it moves from
// one to the other. The cells size the chips; Chip() sets no size itself.
Engine::GameObject& ChipGrid(PageContext& context, Engine::Transform& parent, std::string name) {
    Engine::GameObject& grid = context.ui.Container(std::move(name), parent);
    auto& cells = grid.AddComponent<Engine::GridLayoutGroup>();
    cells.SetCellSize(ChipSize);
    cells.SetSpacing(ChipGap);
    return grid;
}

MenuScreenResultsTab& Tab(PageContext& context, Engine::Transform& tabs, const std::string& pageName,
                          Type category) {
    // One key serves three lookups: the colour, the tab's object name and the labels. For INTERNO
    // the name is read under "INTERNO" and the line under "INTERNO.about".
    const std::string key = Stressors::Stressor::StressTypeName(category);
    const Engine::Color color = context.settings.CategoryColor(key);
    Engine::GameObject& tab = context.ui.Surface(tabs, key).GetGameObject();
    // The third padding is smaller than the rest: 44 * 0.7 = 30.8.
    WidgetFactory::Column(tab, context.ui.GetTheme().layout.paragraphGap,
                          {CardPadding, CardPadding, CardPadding * 0.7f, CardPadding});
    Header(context, tab.GetTransform(), context.texts.Label(pageName, key), color);
    context.ui
        .Paragraph(tab.GetTransform(), "About", context.texts.Label(pageName, key + ".about"), Role::Body)
        .SetFontSize(AboutFontSize);
    Engine::GameObject& grid = ChipGrid(context, tab.GetTransform(), "Grid");
    auto& component = tab.AddComponent<MenuScreenResultsTab>();
    component.SetStressType(category);
    // The component knows its category and the grid that takes the chips, and not the chips
    // themselves, which go to the screen.
    component.SetGrid(&grid.GetTransform());
    return component;
}

// Chips are numbered from 0, so five of them run from Stressor0 to Stressor4. The keyword starts
// empty, and the colour is the same whatever category the chip ends up in.
Engine::GameObject& Chip(PageContext& context, Engine::Transform& holder, int index) {
    const Theme::Palette& palette = context.ui.GetTheme().palette;
    Engine::Image& chip = context.ui.Surface(holder, "Stressor" + std::to_string(index));
    chip.SetColor(palette.secondary);
    chip.SetRaycastTarget(false);
    Engine::Text& keyword =
        context.ui.Paragraph(chip.GetGameObject().GetTransform(), "Keyword", "", Role::ButtonLabel);
    keyword.GetRectTransform().Stretch({0, 0}, {1, 1});
    keyword.SetFontSize(ChipFontSize);
    keyword.SetColor(palette.onSecondary);
    return chip.GetGameObject();
}

} // namespace

Screen::MenuScreen& ResultsCirculosPage::Build(PageContext& context, Engine::GameObject& page,
                                               const PageRow& row) {
    auto& screen = page.AddComponent<MenuScreenResultsCirculos>();
    const PageText& text = context.texts.Page(row.name);
    Engine::RectTransform& column = context.ui.ScrollView(page, row.FooterRows());
    // Without a lead text no object is made, so the column has no empty line or extra gap at its
    // top.
    if (!text.lead.empty())
        context.ui.Paragraph(column, "Lead", text.lead, Role::Lead);

    Engine::GameObject& tabs = context.ui.Container("Tabs", column);
    WidgetFactory::Column(tabs, context.ui.GetTheme().layout.sectionGap * 0.6f, {});
    std::vector<Engine::Handle<MenuScreenResultsTab>> tabList;
    for (const Type category : Categories)
        tabList.emplace_back(&Tab(context, tabs.GetTransform(), std::string(row.name), category));

    // Out of sight: the chips show only in their tabs.
    Engine::GameObject& holder = ChipGrid(context, column, "Stressors");
    // Only the holder is switched off. The chips stay active themselves, so one moved into a tab's
    // grid shows without further steps.
    holder.SetActive(false);
    std::vector<Engine::Handle<Engine::GameObject>> chips;
    for (int index = 0; index < StressorObjects; ++index)
        chips.emplace_back(&Chip(context, holder.GetTransform(), index));

    Engine::GameObject& adBand = context.ui.Container("AdBand", column);
    WidgetFactory::Column(adBand, 0.0f, {});
    context.adSlots.ResultSlot(adBand.GetTransform());
    // Both lists are moved away here and must not be read afterwards. The chips go over in index
    // order, which is the position in the selection.
    screen.SetTabs(std::move(tabList));
    screen.SetStressors(std::move(chips));
    screen.SetStressorsParent(holder.GetRectTransform());
    return screen;
}

// Two keys for each entry of Categories, spelled as Tab() asks for them. The views point at string
// literals, so they stay valid after the call.
std::vector<std::string_view> ResultsCirculosPage::Labels() {
    return {"INTERNO",          "INTERNO.about",        "MAU_HABITO",
            "MAU_HABITO.about", "RELACAO_INTERPESSOAL", "RELACAO_INTERPESSOAL.about",
            "EXTERNO",          "EXTERNO.about"};
}

// Paths start below the page object. TYPE and StressorN stand for a category key and a chip's
// number.
std::vector<ObjectRow> ResultsCirculosPage::Objects() {
    return {
        {"Scroll/Viewport/Content/Lead", "the lead line"},
        {"Scroll/Viewport/Content/Tabs/TYPE",
         "the tab of category TYPE (`INTERNO`, `MAU_HABITO`, `RELACAO_INTERPESSOAL`, `EXTERNO`; "
         "MenuScreenResultsTab), with `Header/Name`, `About` and `Grid`, where its stressors stand in "
         "selection order"},
        {"Scroll/Viewport/Content/Stressors",
         "the hidden holding container of the chips while they are in no tab (`m_StressorsParent`)"},
        {"Scroll/Viewport/Content/Stressors/StressorN",
         "the chip of the N+1-th chosen stressor (keyword on `Keyword`), in a tab's `Grid` while the page "
         "is open"},
        {"Scroll/Viewport/Content/AdBand", "the band at the end of the column for the page's banner slot"},
    };
}

} // namespace Corvane::Quintara::Content
