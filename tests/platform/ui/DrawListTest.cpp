/*
 * Builds small canvases and checks the draw commands that the UI system collects from them: their
 * order, tint, clip, edge fades and mesh version. Frames lays out the scene and rebuilds meshes,
 * while CollectDrawCommands reads the current state, so several checks change a property and
 * collect again without a frame in between. Raycasts are checked beside the drawing, because masks
 * and canvas groups filter both, though by different rules.
 */
#include "UiTestScene.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/Graphic.h"
#include "platform/ui/drawing/RectMask2D.h"

#include <gtest/gtest.h>

namespace {

using Engine::CanvasGroup;
using Engine::DrawCommand;
using Engine::Graphic;
using Engine::Rect;
using Engine::RectMask2D;
using Engine::Vector2;

class DrawList : public Testing::UiScene {
protected:
    // Anchors both corners to the parent's lower left, so position is the offset from there and
    // nested boxes add up their positions.
    Graphic& Box(Engine::GameObject& parent, const char* name, Vector2 position, Vector2 size = {100, 100}) {
        return MakeRect(parent, name, {0, 0}, {0, 0}, size, position).AddComponent<Graphic>();
    }
    // Which graphic each command draws, found by its vertex storage.
    static std::vector<const Graphic*> Drawn(const std::vector<DrawCommand>& commands,
                                             std::initializer_list<const Graphic*> candidates) {
        // The result keeps the order of the commands, not of the candidates. A command that
        // matches no candidate is left out, so tests that must exclude strays also check the
        // number of commands.
        std::vector<const Graphic*> drawn;
        for (const DrawCommand& command : commands)
            for (const Graphic* graphic : candidates)
                if (command.vertices == &graphic->WorldVertices())
                    drawn.push_back(graphic);
        return drawn;
    }
};

TEST_F(DrawList, FollowsSortingOrderThenHierarchyOrder) {
    // Made first but sorted last: the order in which canvases are created must not decide which is
    // in front.
    auto& front = MakeCanvas("Front");
    auto& back = MakeCanvas("Back");
    front.GetComponent<Engine::Canvas>()->SetSortingOrder(1);
    Graphic& a = Box(front, "A", {0, 0});
    Graphic& a1 = Box(a.GetGameObject(), "A1", {0, 0});
    Graphic& a11 = Box(a1.GetGameObject(), "A11", {0, 0});
    Graphic& a2 = Box(a.GetGameObject(), "A2", {0, 0});
    Graphic& b = Box(back, "B", {0, 0});
    Frames(1);

    // Within a canvas a parent draws before its children, and a whole subtree before the next
    // sibling: A1 and A11 come before A2.
    EXPECT_EQ(Drawn(ui().CollectDrawCommands(), {&a, &a1, &a11, &a2, &b}),
              (std::vector<const Graphic*>{&b, &a, &a1, &a11, &a2}));
    EXPECT_EQ(ui().RootCanvases(), (std::vector<Engine::Canvas*>{back.GetComponent<Engine::Canvas>(),
                                                                 front.GetComponent<Engine::Canvas>()}));
    EXPECT_EQ(front.GetComponent<Engine::Canvas>()->GraphicsInDrawOrder(),
              (std::vector<Graphic*>{&a, &a1, &a11, &a2}));

    // Moving a child last moves its drawing last.
    a1.GetTransform().SetAsLastSibling();
    // Collected without a new frame, and A11 moves along with its parent A1.
    EXPECT_EQ(Drawn(ui().CollectDrawCommands(), {&a, &a1, &a11, &a2, &b}),
              (std::vector<const Graphic*>{&b, &a, &a2, &a1, &a11}));
}

TEST_F(DrawList, SkipsInactiveObjectsDisabledGraphicsAndInactiveCanvases) {
    auto& canvas = MakeCanvas();
    Graphic& a = Box(canvas, "A", {0, 0});
    Graphic& b = Box(canvas, "B", {0, 0});
    Graphic& c = Box(b.GetGameObject(), "C", {0, 0});
    Frames(1);
    // Deactivating an object takes its subtree with it, so C vanishes as well. Disabling only the
    // graphic below leaves the child C drawn.
    b.GetGameObject().SetActive(false);
    EXPECT_EQ(Drawn(ui().CollectDrawCommands(), {&a, &b, &c}), (std::vector<const Graphic*>{&a}));
    b.GetGameObject().SetActive(true);
    b.SetEnabled(false);
    EXPECT_EQ(Drawn(ui().CollectDrawCommands(), {&a, &b, &c}), (std::vector<const Graphic*>{&a, &c}));
    canvas.GetComponent<Engine::Canvas>()->SetEnabled(false);
    EXPECT_TRUE(ui().CollectDrawCommands().empty());
}

TEST_F(DrawList, TintCarriesTheCanvasGroupAlpha) {
    auto& canvas = MakeCanvas();
    Graphic& outer = Box(canvas, "Outer", {0, 0});
    auto& outerGroup = outer.GetGameObject().AddComponent<CanvasGroup>();
    outerGroup.SetAlpha(0.5f);
    Graphic& inner = Box(outer.GetGameObject(), "Inner", {0, 0});
    auto& innerGroup = inner.GetGameObject().AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    inner.SetRendererColor({1, 0.5f, 1, 0.8f});
    Frames(1);

    // The outer tint is its group's 0.5. The inner one multiplies its own 0.8 by both groups, 0.8
    // * 0.5 * 0.5 = 0.2, while green stays at 0.5, since groups touch alpha alone.
    auto commands = ui().CollectDrawCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_FLOAT_EQ(commands[0].tint.a, 0.5f);
    EXPECT_FLOAT_EQ(commands[1].tint.a, 0.2f);
    EXPECT_FLOAT_EQ(commands[1].tint.g, 0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner.GetGameObject()), 0.25f);

    // Cuts off the outer group but keeps the inner one: 0.8 * 0.5 = 0.4.
    innerGroup.SetIgnoreParentGroups(true);
    commands = ui().CollectDrawCommands();
    EXPECT_FLOAT_EQ(commands[1].tint.a, 0.4f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner.GetGameObject()), 0.5f);

    // Alpha 0 skips the graphic, and costs no rebuild.
    innerGroup.SetIgnoreParentGroups(false);
    // Taken before the change, to show that group alpha goes into the tint and not into the
    // vertices.
    const auto rebuilds = ui().GetStats().meshRebuilds;
    outerGroup.SetAlpha(0);
    // Although no mesh is rebuilt, the picture has changed, so the system must ask for a frame.
    EXPECT_TRUE(ui().NeedsFrame());
    Frames(1);
    EXPECT_TRUE(ui().CollectDrawCommands().empty());
    EXPECT_EQ(ui().GetStats().meshRebuilds, rebuilds);

    // A disabled group does not count.
    outerGroup.SetEnabled(false);
    // With the outer group out of the product, both graphics have an alpha above zero again.
    EXPECT_EQ(ui().CollectDrawCommands().size(), 2u);

    // An invisible surface (a clear colour) still takes raycasts but draws nothing.
    inner.SetColor(Engine::Color::Clear());
    Frames(1);
    EXPECT_EQ(Drawn(ui().CollectDrawCommands(), {&outer, &inner}), (std::vector<const Graphic*>{&outer}));
    EXPECT_TRUE(inner.Raycast({50, 50}));
}

TEST_F(DrawList, SoftMaskEdgesFadeAsFarAsTheContentReachesPastThemInScreenPixels) {
    auto& canvas = MakeCanvas();
    auto& scaler = *canvas.GetComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    // Half a pixel per canvas unit makes unit and pixel values differ, so a fade left in canvas
    // units would fail the checks below.
    scaler.SetScaleFactor(0.5f);
    // Canvas units: the viewport spans y 400..1200 (screen 200..600), its soft edges 60 units.
    Graphic& viewport = Box(canvas, "Viewport", {0, 400}, {400, 800});
    viewport.GetGameObject().AddComponent<RectMask2D>().SetSoftness(60);
    // The content reaches 20 units past the top and far past the bottom.
    Graphic& content = Box(viewport.GetGameObject(), "Content", {0, -1180}, {400, 2000});
    // A hard mask inside that ends 100 units above the viewport's bottom and past its top.
    Graphic& inner = Box(content.GetGameObject(), "Inner", {0, 1280}, {400, 1000});
    inner.GetGameObject().AddComponent<RectMask2D>();
    Graphic& nested = Box(inner.GetGameObject(), "Nested", {0, 0}, {400, 1000});
    Frames(1);

    // Collects anew on each call, so it sees the latest layout. The pair of -1 stands for a
    // graphic without a command and can't be mistaken for a fade of 0.
    const auto fades = [&](const Graphic& graphic) {
        for (const DrawCommand& command : ui().CollectDrawCommands())
            if (command.vertices == &graphic.WorldVertices())
                return std::pair{command.clipFadeTop, command.clipFadeBottom};
        return std::pair{-1.0f, -1.0f};
    };
    // 20 units past the top are 10 pixels; the bottom fades the whole 30.
    EXPECT_EQ(fades(viewport), (std::pair{10.0f, 30.0f}));
    EXPECT_EQ(fades(content), (std::pair{10.0f, 30.0f}));
    // Each edge of a nested clip is as soft as the mask that sets it: the inner one's is hard.
    EXPECT_EQ(fades(inner), (std::pair{10.0f, 0.0f}));
    EXPECT_EQ(fades(nested), (std::pair{10.0f, 0.0f}));

    // Content at rest at the top shows its first row unfaded; without softness nothing fades.
    content.GetRectTransform().SetAnchoredPosition({0, -1200});
    Frames(1);
    EXPECT_EQ(fades(content), (std::pair{0.0f, 30.0f}));
    viewport.GetGameObject().GetComponent<RectMask2D>()->SetSoftness(0);
    Frames(1);
    EXPECT_EQ(fades(content), (std::pair{0.0f, 0.0f}));
}

TEST_F(DrawList, RectMasksClipTheirSubtreeAndIntersect) {
    auto& canvas = MakeCanvas();
    Graphic& viewport = Box(canvas, "Viewport", {100, 100}, {200, 200});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    Graphic& inside = Box(viewport.GetGameObject(), "Inside", {150, 150});
    // Lands at 600 to 700 on the screen, wholly beyond the mask's 100 to 300, so no command is
    // made for it.
    Graphic& outside = Box(viewport.GetGameObject(), "Outside", {500, 500});
    Graphic& inner = Box(viewport.GetGameObject(), "Inner", {-50, -50});
    inner.GetGameObject().AddComponent<RectMask2D>();
    Graphic& nested = Box(inner.GetGameObject(), "Nested", {0, 0});
    Graphic& free = Box(canvas, "Free", {0, 0});
    Frames(1);

    const auto commands = ui().CollectDrawCommands();
    EXPECT_EQ(Drawn(commands, {&viewport, &inside, &outside, &inner, &nested, &free}),
              (std::vector<const Graphic*>{&viewport, &inside, &inner, &nested, &free}));
    // An assertion, because the indexed reads below need all five commands.
    ASSERT_EQ(commands.size(), 5u);
    // The mask clips its own graphic as well as its children.
    EXPECT_EQ(commands[0].clip, (Rect{100, 100, 200, 200}));
    EXPECT_EQ(commands[1].clip, (Rect{100, 100, 200, 200}));
    // The inner mask spans 50..150, the viewport 100..300: the nested clip is 100..150.
    EXPECT_EQ(commands[2].clip, (Rect{100, 100, 50, 50}));
    EXPECT_EQ(commands[3].clip, (Rect{100, 100, 50, 50}));
    // Free is the mask's sibling, not its child, so it carries no clip at all.
    EXPECT_FALSE(commands[4].clip.has_value());

    // Raycasts: a point outside a mask does not hit what it clips.
    EXPECT_TRUE(outside.ContainsScreenPoint({650, 650}));
    EXPECT_FALSE(outside.Raycast({650, 650}));
    EXPECT_TRUE(nested.Raycast({120, 120}));
    EXPECT_FALSE(nested.Raycast({60, 60})); // inside the inner mask, outside the viewport
    EXPECT_EQ(RectMask2D::ClipRectFor(nested.GetTransform()), (Rect{100, 100, 50, 50}));
    EXPECT_FALSE(RectMask2D::ClipRectFor(free.GetTransform()).has_value());
}

TEST_F(DrawList, CanvasGroupsFilterRaycastsAndInteraction) {
    auto& canvas = MakeCanvas();
    Graphic& panel = Box(canvas, "Panel", {0, 0});
    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    Graphic& button = Box(panel.GetGameObject(), "Button", {0, 0});
    Frames(1);
    EXPECT_TRUE(button.Raycast({50, 50}));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(button.GetGameObject()));

    // The group sits on the parent, yet it decides for the button below it.
    group.SetBlocksRaycasts(false);
    EXPECT_FALSE(button.Raycast({50, 50}));
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(button.GetGameObject()));
    auto& own = button.GetGameObject().AddComponent<CanvasGroup>();
    // The new group allows raycasts itself and ends the walk upwards, so the parent's refusal is
    // no longer seen.
    own.SetIgnoreParentGroups(true);
    EXPECT_TRUE(button.Raycast({50, 50}));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(button.GetGameObject()));

    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(button.GetGameObject()));
    // Links the button to the parent's group again; otherwise the parent's setting below would not
    // reach it.
    own.SetIgnoreParentGroups(false);
    group.SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(button.GetGameObject()));
    // Groups act downwards only: the canvas above the panel stays interactable.
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(canvas));
}

TEST_F(DrawList, MeshVersionChangesOnEveryRebuildAndDestroyedGraphicsVanish) {
    auto& canvas = MakeCanvas();
    Graphic& box = Box(canvas, "Box", {0, 0});
    Frames(1);
    // Copied out as a value, because each collect makes a new list.
    const auto first = ui().CollectDrawCommands().at(0).meshVersion;
    Frames(1);
    // A frame without changes must keep the version, so that equal versions can stand for an
    // unchanged mesh.
    EXPECT_EQ(ui().CollectDrawCommands().at(0).meshVersion, first);
    box.SetColor({0, 0, 0, 1});
    Frames(1);
    EXPECT_NE(ui().CollectDrawCommands().at(0).meshVersion, first);

    // The frame after Destroy must run before the list is read, and then no command may refer to
    // the destroyed graphic's vertices.
    world.Destroy(box.GetGameObject());
    Frames(1);
    EXPECT_TRUE(ui().CollectDrawCommands().empty());
}

TEST_F(DrawList, InstallIsIdempotentAndTheSystemSleepsWhenSettled) {
    // The fixture's world may be installed into repeatedly: each call returns the same system, so
    // its address can be compared.
    Engine::UiSystem& first = Engine::UiSystem::Install(world);
    EXPECT_EQ(&Engine::UiSystem::Install(world), &first);
    EXPECT_EQ(Engine::UiSystem::Find(world), &first);
    auto& canvas = MakeCanvas();
    Box(canvas, "Box", {0, 0});
    EXPECT_TRUE(world.NeedsFrame());
    // The new box makes the world ask for a frame; after two frames nothing is left to do and the
    // system stops asking.
    Frames(2);
    EXPECT_FALSE(first.NeedsFrame());
    // This overload fills a vector that the caller owns and can use again.
    std::vector<DrawCommand> reused;
    first.CollectDrawCommands(reused);
    EXPECT_EQ(reused.size(), 1u);
}

TEST_F(DrawList, ComponentsAddedOrRemovedLaterAreNoticed) {
    auto& canvas = MakeCanvas();
    Graphic& box = Box(canvas, "Box", {0, 0});
    Frames(1);
    auto& group = box.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    // No frame has run since the group was added, so the collect itself must notice the new
    // component.
    EXPECT_FLOAT_EQ(ui().CollectDrawCommands().at(0).tint.a, 0.5f);
    world.Destroy(group);
    Frames(1);
    EXPECT_FLOAT_EQ(ui().CollectDrawCommands().at(0).tint.a, 1.0f);
    // A graphic added to an object the walks already know.
    auto& holder = MakeRect(canvas, "Holder", {0, 0}, {0, 0}, {10, 10});
    Frames(1);
    holder.AddComponent<Graphic>();
    Frames(1);
    // The box and the holder's new graphic.
    EXPECT_EQ(ui().CollectDrawCommands().size(), 2u);
}

TEST_F(DrawList, ManyObjectsComingAndGoingKeepTheDrawListRight) {
    auto& canvas = MakeCanvas();
    Graphic& keeper = Box(canvas, "Keeper", {0, 0});
    // Repeats the cycle so that objects made in later rounds follow many that were destroyed,
    // where stale bookkeeping would show.
    for (int round = 0; round < 4; ++round) {
        std::vector<Engine::GameObject*> made;
        for (int i = 0; i < 300; ++i)
            made.push_back(&Box(canvas, "Temp", {float(i), 0}, {1, 1}).GetGameObject());
        Frames(1);
        // The 300 temporary boxes and the keeper.
        EXPECT_EQ(ui().CollectDrawCommands().size(), 301u);
        for (auto* object : made)
            world.Destroy(*object);
        Frames(1);
        const auto commands = ui().CollectDrawCommands();
        ASSERT_EQ(commands.size(), 1u);
        // The count alone could hide a mix-up; the vertex address shows that the remaining command
        // belongs to the keeper.
        EXPECT_EQ(commands[0].vertices, &keeper.WorldVertices());
    }
}

} // namespace
