/*
 * Places named boxes on a canvas and asks the raycaster which of them lie under a point, comparing
 * the names in the order returned, front-most first. A box drops out of the answer when the point
 * is outside its padded rectangle, when a mask or an image's alpha refuses the point, or when a
 * setting on the box, its ancestors, the canvas or the raycaster takes it out. The last test goes
 * through the event system instead, which merges the answers of several canvases by their drawing
 * order.
 */
#include "PointerScene.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/RectMask2D.h"
#include "platform/ui/drawing/Sprite.h"

#include <functional>
#include <gmock/gmock.h>

namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::Vector2;

class Raycasting : public Testing::PointerScene {
protected:
    // Keeps the raycaster's order and does no sorting, so the tests that compare these names check
    // the order as well as the hits.
    std::vector<std::string> NamesAt(Vector2 point) const {
        std::vector<std::string> names;
        for (const Engine::RaycastResult& result : raycaster->Raycast(point))
            names.push_back(result.gameObject->Name());
        return names;
    }
};

TEST_F(Raycasting, ReturnsEveryGraphicUnderThePointFrontMostFirst) {
    // Rectangles are x, y, width, height. The point (200, 200) is inside the first three boxes; a
    // child is drawn over its parent and a later sibling over both, hence front, child, back.
    GameObject& back = Box("back", {0, 0, 600, 600});
    Box("child", {100, 100, 200, 200}, &back);
    Box("front", {150, 150, 400, 400});
    Box("elsewhere", {700, 700, 100, 100});
    EXPECT_THAT(NamesAt({200, 200}), testing::ElementsAre("front", "child", "back"));
    EXPECT_THAT(NamesAt({50, 50}), testing::ElementsAre("back"));
    EXPECT_TRUE(NamesAt({900, 1500}).empty());

    const auto results = raycaster->Raycast({200, 200});
    EXPECT_EQ(results[0].graphic, results[0].gameObject->GetComponent<Engine::Graphic>());
    EXPECT_EQ(results[0].screenPosition, (Vector2{200, 200}));
    EXPECT_EQ(results[0].module, raycaster);
    // A greater depth means nearer the front, in step with the order of the list.
    EXPECT_GT(results[0].depth, results[1].depth);
}

TEST_F(Raycasting, TheRectangleEdgesCount) {
    Box("box", {100, 100, 400, 400});
    // The far edges belong to the box too: 100 + 400 = 500 still hits on both axes, while half a
    // unit beyond an edge misses.
    for (const Vector2 point : {Vector2{100, 100}, Vector2{500, 500}, Vector2{100, 500}})
        EXPECT_THAT(NamesAt(point), testing::ElementsAre("box")) << point.x << ", " << point.y;
    for (const Vector2 point : {Vector2{99.5f, 300}, Vector2{300, 500.5f}})
        EXPECT_TRUE(NamesAt(point).empty()) << point.x << ", " << point.y;
}

// Padding moves each edge of the hit area on its own: negative grows it, positive shrinks it.
TEST_F(Raycasting, RaycastPaddingMovesTheEdgesOfTheHitArea) {
    GameObject& box = Box("box", {100, 100, 200, 200});
    // The order is left, bottom, right, top. The box covers 100 to 300 on both axes, so the hit
    // area becomes x 80 to 290 and y 70 to 300; x = 295 is still inside the drawn box but no
    // longer hits.
    box.GetComponent<Engine::Graphic>()->SetRaycastPadding({-20, -30, 10, 0});
    EXPECT_THAT(NamesAt({85, 200}), testing::ElementsAre("box"));
    EXPECT_THAT(NamesAt({200, 75}), testing::ElementsAre("box"));
    EXPECT_TRUE(NamesAt({295, 200}).empty());
    EXPECT_TRUE(NamesAt({200, 305}).empty());
    EXPECT_TRUE(NamesAt({75, 200}).empty());
}

TEST_F(Raycasting, SkipsGraphicsThatCannotBeHit) {
    // Each change receives the box itself; the last one climbs to the holder, so that it tests an
    // ancestor's state and not the box's own.
    const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> cases = {
        {"not a raycast target",
         [](GameObject& o) {
             o.GetComponent<Engine::Graphic>()->SetRaycastTarget(false);
         }},
        {"graphic disabled",
         [](GameObject& o) {
             o.GetComponent<Engine::Graphic>()->SetEnabled(false);
         }},
        {"object inactive",
         [](GameObject& o) {
             o.SetActive(false);
         }},
        {"parent inactive",
         [](GameObject& o) {
             o.GetTransform().Parent()->GetGameObject().SetActive(false);
         }},
    };
    for (const auto& [name, change] : cases) {
        GameObject& holder = scene().CreateUiObject("holder", &canvasObject->GetTransform());
        GameObject& box = Box("box", {100, 100, 400, 400}, &holder);
        // The box must be hit before the change, otherwise the empty result below could come from
        // a misplaced box and prove nothing.
        ASSERT_THAT(NamesAt({200, 200}), testing::ElementsAre("box")) << name;
        change(box);
        EXPECT_TRUE(NamesAt({200, 200}).empty()) << name;
        // Puts this round's objects away so that the next round has only its own box under the
        // point.
        holder.SetActive(false);
    }
}

TEST_F(Raycasting, ACanvasGroupThatDoesNotBlockRaycastsHidesItsSubtree) {
    Box("back", {0, 0, 600, 600});
    GameObject& group = Box("group", {0, 0, 600, 600});
    Box("inner", {100, 100, 200, 200}, &group);
    auto& canvasGroup = group.AddComponent<Engine::CanvasGroup>();
    EXPECT_THAT(NamesAt({150, 150}), testing::ElementsAre("inner", "group", "back"));
    // The group's own graphic goes along with the child's, and the ray passes on to what lies
    // behind them.
    canvasGroup.SetBlocksRaycasts(false);
    EXPECT_THAT(NamesAt({150, 150}), testing::ElementsAre("back"));
}

TEST_F(Raycasting, AMaskRefusesPointsItClipsAway) {
    GameObject& viewport = Box("viewport", {100, 100, 400, 400});
    viewport.AddComponent<Engine::RectMask2D>();
    // The item spans y 400 to 700 and the viewport ends at 500. So y = 450 is inside both, while y
    // = 600 is inside the item alone and must be refused by the mask on its parent.
    Box("item", {100, 400, 400, 300}, &viewport); // sticks out above the viewport
    EXPECT_THAT(NamesAt({300, 450}), testing::ElementsAre("item", "viewport"));
    EXPECT_TRUE(NamesAt({300, 600}).empty()) << "clipped: the hidden part of the item cannot be hit";
}

TEST_F(Raycasting, AnAlphaThresholdImageIsHitOnlyWhereItIsOpaqueEnough) {
    Box("back", {0, 0, 800, 800});
    GameObject& picture = Box("picture", {0, 0, 800, 800});
    // Left half transparent, right half opaque.
    auto texture = std::make_shared<Engine::Texture2D>(
        2, 1, std::vector<Engine::Color32>{{255, 255, 255, 0}, {255, 255, 255, 255}});
    // Stretched over 800 units, the two pixels have their centres at x = 200 and x = 600. The
    // points tested, 100 and 700, lie on the outer side of those centres, away from the blend
    // between them.
    auto& image = *picture.GetComponent<Engine::Image>();
    image.SetSprite(Engine::Sprite::Create(texture));
    EXPECT_THAT(NamesAt({100, 400}), testing::ElementsAre("picture", "back"))
        << "no threshold: the rect counts";

    image.SetAlphaHitTestMinimumThreshold(0.4f);
    EXPECT_THAT(NamesAt({100, 400}), testing::ElementsAre("back"));
    EXPECT_THAT(NamesAt({700, 400}), testing::ElementsAre("picture", "back"));
}

TEST_F(Raycasting, AnOffRaycasterFindsNothingAndTheSceneFindsTheRaycaster) {
    Box("box", {100, 100, 400, 400});
    EXPECT_EQ(world.FindObjectOfType<Engine::GraphicRaycaster>(), raycaster);
    raycaster->SetEnabled(false);
    EXPECT_TRUE(NamesAt({200, 200}).empty());
    // Switched on again before the canvas goes off, so that the second empty result is owed to the
    // canvas alone.
    raycaster->SetEnabled(true);
    canvas->SetEnabled(false);
    EXPECT_TRUE(NamesAt({200, 200}).empty());
}

TEST_F(Raycasting, TheEventSystemAsksTheCanvasDrawnLastFirst) {
    GameObject& overlayObject = scene().CreateUiObject("Overlay");
    auto& overlay = overlayObject.AddComponent<Engine::Canvas>();
    overlayObject.AddComponent<Engine::GraphicRaycaster>();
    Frames(1);
    Box("under", {100, 100, 400, 400});
    Box("over", {100, 100, 400, 400}, &overlayObject);
    struct Case {
        int canvasOrder;
        int overlayOrder;
        const char* front;
        const char* behind;
    };
    // With equal orders the canvas made later is in front; otherwise the higher sorting order
    // wins, whichever canvas came first. Both orders are set in each round, so no round leans on
    // the one before, and no frame has to run before a new order counts.
    for (const Case& c :
         {Case{0, 0, "over", "under"}, Case{1, 0, "under", "over"}, Case{1, 2, "over", "under"}}) {
        canvas->SetSortingOrder(c.canvasOrder);
        overlay.SetSortingOrder(c.overlayOrder);
        std::vector<std::string> found;
        for (const auto& result : eventSystem->RaycastAll({200, 200}))
            found.push_back(result.gameObject->Name());
        EXPECT_THAT(found, testing::ElementsAre(c.front, c.behind))
            << c.canvasOrder << " vs " << c.overlayOrder;
    }
}

} // namespace
