/*
 * Checks the rectangles that layout groups give their children, by building small object trees,
 * running frames and comparing world rects with values worked out by hand. Two fixtures put a
 * vertical list or a grid on a canvas; the tests add children, set properties and call Frames
 * before they read any position. World y grows upwards, so stacking from the top means counting
 * down from 1000. Several tests change something after the first layout and run one more frame,
 * which covers the relayout as well as the first pass.
 */
#include "UiTestScene.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/widgets/Text.h"

#include <gtest/gtest.h>

namespace {

using Engine::ContentSizeFitter;
using Engine::GameObject;
using Engine::GridLayoutGroup;
using Engine::LayoutElement;
using Engine::Rect;
using Engine::RectOffset;
using Engine::TextAnchor;
using Engine::Vector2;
using Engine::VerticalLayoutGroup;

class Layouts : public Testing::UiScene {
protected:
    Layouts() {
        canvas = &MakeCanvas();
        // The list sits at the canvas origin, so world and list coordinates agree. Its top edge is
        // at y = 1000, which the expected values below count down from.
        list = &MakeRect(*canvas, "List", {0, 0}, {0, 0}, {400, 1000});
        group = &list->AddComponent<VerticalLayoutGroup>();
    }
    GameObject& Item(float preferredHeight, const char* name = "Item") {
        // The 10 x 10 size is a placeholder that the group overwrites on the axes it controls. A
        // test that sees 10 in a result knows the group did not touch the child.
        auto& item = MakeRect(*list, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
        // A negative height means no LayoutElement at all, which is a different case from an
        // element that asks for 0.
        if (preferredHeight >= 0)
            item.AddComponent<LayoutElement>().SetPreferredHeight(preferredHeight);
        return item;
    }
    // The item's rect relative to the list's bottom-left, in canvas units (scale 1).
    static Rect Placed(const GameObject& item) { return item.GetRectTransform()->WorldRect(); }

    GameObject* canvas = nullptr;
    GameObject* list = nullptr;
    VerticalLayoutGroup* group = nullptr;
};

TEST_F(Layouts, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
    // The order is left, right, top, bottom: the width left for children is 400 - 10 - 20 = 370,
    // and the first child starts 30 below the top.
    group->SetPadding(RectOffset{10, 20, 30, 40});
    group->SetSpacing(5);
    auto& a = Item(100, "A");
    auto& b = Item(50, "B");
    auto& c = Item(-1, "C"); // no layout element: preferred height 0
    Frames(1);
    EXPECT_EQ(Placed(a), (Rect{10, 1000 - 30 - 100, 370, 100}));
    EXPECT_EQ(Placed(b), (Rect{10, 1000 - 30 - 100 - 5 - 50, 370, 50}));
    EXPECT_EQ(Placed(c), (Rect{10, 1000 - 30 - 100 - 5 - 50 - 5, 370, 0}));
    // Padding and spacing count towards the preferred height: 30 + 190 + 10 for the gaps and
    // heights above the bottom padding of 40. The empty child C still costs one spacing.
    EXPECT_EQ(group->PreferredHeight(), 30 + 100 + 5 + 50 + 5 + 0 + 40);
}

TEST_F(Layouts, ChildAlignmentPlacesTheBlockAndUncontrolledWidthsKeepTheirSize) {
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    // With width control off the group positions the child but leaves its width alone, so the 200
    // set below must survive the layout.
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    auto& a = Item(100, "A");
    a.GetRectTransform()->SetSizeDelta({200, 10});
    Frames(1);
    // Block of 100 in 1000: starts 450 from the top; 200 wide in 400: centred.
    EXPECT_EQ(Placed(a), (Rect{100, 450, 200, 100}));
}

TEST_F(Layouts, FlexibleChildrenShareTheSpareHeight) {
    // With forced expansion off, the spare height goes by flexible weight alone. The children ask
    // for 200 of 1000, and B, the one with a weight, takes the other 800 on top of its own 100.
    group->SetChildForceExpandHeight(false);
    auto& a = Item(100, "A");
    auto& b = Item(100, "B");
    b.GetComponent<LayoutElement>()->SetFlexibleHeight(1);
    Frames(1);
    EXPECT_EQ(Placed(a).height, 100);
    EXPECT_EQ(Placed(b).height, 900);
    // B reaching y = 0 shows that the two children fill the list exactly, with no gap left at the
    // bottom.
    EXPECT_EQ(Placed(b).y, 0);
}

TEST_F(Layouts, IgnoredAndInactiveChildrenAreLeftOut) {
    auto& a = Item(100, "A");
    // Both left-out children are created between A and B, so a slot wrongly kept for either would
    // push B below 800.
    auto& ignored = Item(100, "Ignored");
    ignored.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    auto& hidden = Item(100, "Hidden");
    hidden.SetActive(false);
    auto& b = Item(100, "B");
    Frames(1);
    EXPECT_EQ(Placed(a).y, 900);
    EXPECT_EQ(Placed(b).y, 800);
    // Once active again, the child takes the place its sibling order gives it, between A and B,
    // and not the end of the list. B moves down by 100.
    hidden.SetActive(true);
    Frames(1);
    EXPECT_EQ(Placed(hidden).y, 800);
    EXPECT_EQ(Placed(b).y, 700);
}

TEST_F(Layouts, TextsGiveTheirPreferredHeightAtTheLaidOutWidth) {
    // The expected line breaks rest on the fixed glyph width of these fonts, so they are installed
    // before the text is created and measured.
    InstallFakeFonts();
    auto& label = MakeRect(*list, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    auto& text = label.AddComponent<Engine::Text>();
    text.SetFontSize(20);
    text.SetText("aaaa bbbb cccc dddd"); // 190 px unwrapped, glyphs 10 px wide, lines 20 px
    auto& after = Item(10, "After");
    Frames(1);
    EXPECT_EQ(Placed(label), (Rect{0, 980, 400, 20}));
    EXPECT_EQ(Placed(after).y, 970);

    // Narrower: the text wraps onto two lines and pushes the next item down.
    list->GetRectTransform()->SetSizeDelta({100, 1000});
    Frames(1);
    EXPECT_EQ(Placed(label), (Rect{0, 960, 100, 40}));
    EXPECT_EQ(Placed(after).y, 950);

    // A longer text: three lines.
    text.SetText("aaaa bbbb cccc dddd eeee");
    Frames(1);
    EXPECT_EQ(Placed(label).height, 60);
    EXPECT_EQ(Placed(after).y, 930);
}

TEST_F(Layouts, ContentSizeFitterSizesTheListToItsChildren) {
    auto& fitter = list->AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // With the pivot at the top left, the list's top stays at 1500 while its height changes, so it
    // grows downwards: 1500 - 210 = 1290.
    list->GetRectTransform()->SetPivot({0, 1});
    list->GetRectTransform()->SetAnchoredPosition({0, 1500});
    group->SetSpacing(10);
    Item(100);
    Item(100);
    Frames(1);
    EXPECT_EQ(list->GetRectTransform()->Size(), (Vector2{400, 210}));
    EXPECT_EQ(Placed(*list), (Rect{0, 1290, 400, 210}));
    // Adding a child must resize the list within the next frame: 210 + 10 of spacing + 50 = 270.
    Item(50);
    Frames(1);
    EXPECT_EQ(list->GetRectTransform()->Size().y, 270);
}

TEST_F(Layouts, NestedGroupsReportTheirSizeUpwards) {
    auto& inner = MakeRect(*list, "Inner", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    auto& innerGroup = inner.AddComponent<VerticalLayoutGroup>();
    // The inner group has no LayoutElement, so the outer one must take its height from the inner
    // group itself: 5 + 30 + 5 = 40.
    innerGroup.SetPadding(RectOffset{0, 0, 5, 5});
    auto& x = MakeRect(inner, "X", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    x.AddComponent<LayoutElement>().SetPreferredHeight(30);
    auto& after = Item(10, "After");
    Frames(1);
    EXPECT_EQ(Placed(inner), (Rect{0, 960, 400, 40}));
    EXPECT_EQ(Placed(x), (Rect{0, 965, 400, 30}));
    EXPECT_EQ(Placed(after).y, 950);

    // The change is made two levels below the list, yet one frame must carry it up through the
    // inner group and move the outer sibling: 1000 - 70 - 10 = 920.
    x.GetComponent<LayoutElement>()->SetPreferredHeight(60);
    Frames(1);
    EXPECT_EQ(Placed(inner).height, 70);
    EXPECT_EQ(Placed(after).y, 920);
}

TEST_F(Layouts, HorizontalGroupLaysChildrenLeftToRight) {
    // The row starts at y = 1200, clear of the list that the fixture has already put at 0 to 1000.
    auto& row = MakeRect(*canvas, "Row", {0, 0}, {0, 0}, {300, 50}, {0, 1200});
    auto& horizontal = row.AddComponent<Engine::HorizontalLayoutGroup>();
    horizontal.SetSpacing(10);
    auto& a = MakeRect(row, "A", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    a.AddComponent<LayoutElement>().SetPreferredWidth(100);
    auto& b = MakeRect(row, "B", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    b.AddComponent<LayoutElement>().SetPreferredWidth(50);
    Frames(1);
    // Widths come from the preferred values, while both children are stretched to the row's full
    // height of 50.
    EXPECT_EQ(Placed(a), (Rect{0, 1200, 100, 50}));
    EXPECT_EQ(Placed(b), (Rect{110, 1200, 50, 50}));
}

TEST_F(Layouts, ASettledLayoutDoesNotRunAgainUntilSomethingChanges) {
    auto& a = Item(100, "A");
    Item(100, "B");
    // The baseline is read after the layout has had time to settle, so the counts below measure
    // the reaction to one change at a time.
    Frames(2);
    const auto passes = ui().GetStats().layoutPasses;
    Frames(10);
    EXPECT_EQ(ui().GetStats().layoutPasses, passes);
    // An idle layout must not ask for frames either, or the world would go on drawing without
    // need.
    EXPECT_FALSE(world.NeedsFrame());

    // A child added without any dirty mark is still noticed.
    auto& c = scene().CreateUiObject("C", &list->GetTransform());
    Frames(1);
    EXPECT_EQ(ui().GetStats().layoutPasses, passes + 1);
    EXPECT_EQ(Placed(c).y, 800);
    // So is a child resized behind the group's back: the group puts it back.
    a.GetRectTransform()->SetSizeDelta({5, 5});
    Frames(1);
    EXPECT_EQ(ui().GetStats().layoutPasses, passes + 2);
    EXPECT_EQ(Placed(a).height, 100);
    // And a property change.
    group->SetSpacing(1);
    Frames(1);
    EXPECT_EQ(ui().GetStats().layoutPasses, passes + 3);
    // The count stays put over further frames, which shows that a group's own changes to its
    // children do not set off another pass.
    Frames(3);
    EXPECT_EQ(ui().GetStats().layoutPasses, passes + 3);
}

// A 1000 x 1000 container at the canvas origin, cells of 200 x 100 with 20 x 10 between them.
class GridLayouts : public Testing::UiScene {
protected:
    GridLayouts() {
        canvas = &MakeCanvas();
        container = &MakeRect(*canvas, "Grid", {0, 0}, {0, 0}, {1000, 1000});
        grid = &container->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({200, 100});
        grid->SetSpacing({20, 10});
    }
    // The pointers come back in sibling order, which is the order the grid fills its cells in, so
    // an index in the vector is also a cell index.
    std::vector<GameObject*> Chips(int count) {
        std::vector<GameObject*> chips;
        for (int i = 0; i < count; ++i)
            chips.push_back(&MakeRect(*container, "Chip", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}));
        return chips;
    }
    static Rect Placed(const GameObject& chip) { return chip.GetRectTransform()->WorldRect(); }

    GameObject* canvas = nullptr;
    GameObject* container = nullptr;
    GridLayoutGroup* grid = nullptr;
};

TEST_F(GridLayouts, FixedColumnsFillRowByRowFromTheUpperLeftInsideThePadding) {
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetPadding(RectOffset{10, 20, 30, 40});
    const auto chips = Chips(7);
    Frames(1);
    for (int i = 0; i < 7; ++i) {
        // A column is 200 + 20 wide and a row 100 + 10 high. Chip 4 is in column 1 and row 1: left
        // 230, top 860, so its rect starts at y = 760.
        const float left = 10.0f + 220.0f * static_cast<float>(i % 3);
        const float top = 1000.0f - 30.0f - 110.0f * static_cast<float>(i / 3);
        EXPECT_EQ(Placed(*chips[static_cast<std::size_t>(i)]), (Rect{left, top - 100, 200, 100})) << i;
    }
    // Seven chips in three columns need three rows, the last one partly filled: 670 wide and 390
    // high with the padding.
    EXPECT_EQ(grid->PreferredWidth(), 30 + 3 * 200 + 2 * 20);
    EXPECT_EQ(grid->PreferredHeight(), 70 + 3 * 100 + 2 * 10);
}

TEST_F(GridLayouts, ChildAlignmentPlacesTheBlockOfUsedCells) {
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    // The alignment works on the two cells in use and not on the three columns allowed, which
    // would be 640 wide. Centred, the block starts at (1000 - 420) / 2 = 290.
    const auto chips = Chips(2); // a block of two cells: 420 x 100
    struct Case {
        TextAnchor alignment;
        Vector2 firstCell;
    };
    const Case cases[] = {{TextAnchor::UpperLeft, {0, 900}},
                          {TextAnchor::UpperCenter, {290, 900}},
                          {TextAnchor::MiddleCenter, {290, 450}},
                          {TextAnchor::LowerRight, {580, 0}}};
    for (const Case& c : cases) {
        grid->SetChildAlignment(c.alignment);
        Frames(1);
        EXPECT_EQ(Placed(*chips[0]), (Rect{c.firstCell.x, c.firstCell.y, 200, 100}))
            << static_cast<int>(c.alignment);
        EXPECT_EQ(Placed(*chips[1]), (Rect{c.firstCell.x + 220, c.firstCell.y, 200, 100}))
            << static_cast<int>(c.alignment);
    }
}

TEST_F(GridLayouts, FlexibleColumnsAreAsManyAsFitTheWidth) {
    struct Case {
        float width;
        int columns;
    };
    const auto chips = Chips(6);
    // Four columns need 4 * 200 + 3 * 20 = 860, so 860 is the exact limit and 859 drops to three.
    // At 100 not even one cell fits, but the grid still keeps one column.
    for (const Case c : {Case{1000, 4}, Case{860, 4}, Case{859, 3}, Case{100, 1}}) {
        container->GetRectTransform()->SetSizeDelta({c.width, 1000});
        Frames(1);
        // The last chip shows the column count in both coordinates. With 4 columns, index 5 is in
        // column 1 and row 1, so x is 220 and y is 790.
        const Rect last = Placed(*chips[5]);
        EXPECT_EQ(last.x, 220.0f * static_cast<float>(5 % c.columns)) << c.width;
        EXPECT_EQ(last.y, 1000.0f - 100.0f - 110.0f * static_cast<float>(5 / c.columns)) << c.width;
    }
}

TEST_F(GridLayouts, AChipMovedIntoTheGridTakesTheNextCellAndLeavesItsOldPlace) {
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    const auto chips = Chips(2);
    GameObject& holder = MakeRect(*canvas, "Holder", {0, 0}, {0, 0}, {300, 300}, {0, 1200});
    GameObject& moved = MakeRect(holder, "Moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    Frames(1);
    // Changing the parent must be enough to trigger a layout. The chip becomes the third child and
    // opens the second row.
    moved.GetTransform().SetParent(&container->GetTransform());
    Frames(1);
    EXPECT_EQ(Placed(moved), (Rect{0, 1000 - 110 - 100, 200, 100}));
    // Taking the first chip out moves the others up by one cell, so no hole stays where it was.
    chips[0]->GetTransform().SetParent(&holder.GetTransform());
    Frames(1);
    EXPECT_EQ(Placed(*chips[1]), (Rect{0, 900, 200, 100}));
    EXPECT_EQ(Placed(moved), (Rect{220, 900, 200, 100}));
}

} // namespace
