/*
 * Checks the anchor arithmetic that turns anchors, pivot, size delta and anchored position into
 * rects, local positions and world positions. The tests lay out nested rects under a parent of
 * known size, in two cases scaled by one half as a canvas is, and compare with values worked out
 * by hand. Setting a position is checked in the other direction too, by reading back the anchored
 * position it leads to.
 */
#include "platform/scene/RectTransform.h"

#include "support/TestWorld.h"

namespace {

using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

class RectTransforms : public Testing::TestWorld {
protected:
    RectTransform& Make(RectTransform* parent = nullptr) {
        return *scene().CreateUiObject("rect", parent).GetRectTransform();
    }
};

TEST_F(RectTransforms, FollowsTheAnchorModel) {
    RectTransform& parent = Make();
    parent.SetSizeDelta({1000, 2000});
    parent.SetPivot({0, 0});
    RectTransform& child = Make(&parent);
    child.SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
    child.SetPivot({0.5f, 0});
    child.SetSizeDelta({10, 100});
    child.SetAnchoredPosition({5, 7});

    // The width is the anchor span plus the size delta, 0.5 * 1000 + 10 = 510, and the centred
    // pivot puts its left edge at -255. The height has no span, so it is 100.
    EXPECT_EQ(child.GetRect(), (Engine::Rect{-255, 0, 510, 100}));
    // M = 0; lerp(anchors, pivot) * P = (0.5 * 1000, 0.5 * 2000).
    EXPECT_EQ(child.LocalPosition(), (Vector3{505, 1007, 0}));

    child.SetLocalPosition({600, 1000, 2});
    // The anchor reference is (500, 1000), so (600, 1000) leaves (100, 0).
    EXPECT_EQ(child.AnchoredPosition(), (Vector2{100, 0}));
    EXPECT_EQ(child.LocalPosition().z, 2);
}

TEST_F(RectTransforms, WorldCornersRunBottomLeftTopLeftTopRightBottomRightThroughScale) {
    RectTransform& canvas = Make();
    canvas.SetPivot({0, 0});
    canvas.SetSizeDelta({1080, 1920});
    canvas.SetLocalScale({0.5f, 0.5f, 1});
    RectTransform& box = Make(&canvas);
    // Insets of 40 and 10 in the canvas's lower half give x from 40 to 1040 and y from 10 to 950,
    // and the scale halves them all.
    box.Stretch({0, 0}, {1, 0.5f}, {40, 10}, {40, 10});

    const auto corners = box.GetWorldCorners();
    EXPECT_EQ(corners[0], (Vector3{20, 5, 0}));
    EXPECT_EQ(corners[1], (Vector3{20, 475, 0}));
    EXPECT_EQ(corners[2], (Vector3{520, 475, 0}));
    EXPECT_EQ(corners[3], (Vector3{520, 5, 0}));
}

TEST_F(RectTransforms, WorldPositionIsThePivotInScreenPixelsAndSettingItMovesTheAnchoredPosition) {
    RectTransform& canvas = Make();
    canvas.SetPivot({0, 0});
    canvas.SetSizeDelta({1080, 1920});
    canvas.SetLocalScale({0.5f, 0.5f, 1});
    RectTransform& page = Make(&canvas);
    page.Stretch({0, 0}, {1, 1});
    page.SetAnchoredPosition({100, 0}); // a page sliding in
    RectTransform& pin = Make(&page);
    pin.Place({0.5f, 0}, {0.5f, 0.5f}, {80, 80}, {0, 200});

    // Page pivot at canvas (640, 960); the pin's anchor at the page's bottom centre, 200 up.
    EXPECT_EQ(pin.Position(), (Vector3{320, 100, 0}));
    pin.SetPosition({270, 700, 0});
    EXPECT_EQ(pin.Position(), (Vector3{270, 700, 0}));
    // (270, 700) on screen is (540, 1400) on the canvas; less the anchor at (640, 0), that is
    // (-100, 1400).
    EXPECT_EQ(pin.AnchoredPosition(), (Vector2{-100, 1400}));
    const Engine::Rect onScreen = pin.WorldRect();
    EXPECT_EQ(onScreen, (Engine::Rect{250, 680, 40, 40})) << "the pivot sits in the middle of the world rect";
}

} // namespace
