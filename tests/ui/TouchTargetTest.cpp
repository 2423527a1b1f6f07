/*
 * Checks that rows and small controls can be pressed on at least 48 screen pixels at any canvas
 * scale. The fixture runs at scale 0.5, and TouchTarget adjusts a row's preferred height or an
 * image's raycast padding as frames are stepped. Negative padding enlarges the hit area beyond the
 * drawn rect.
 */
#include "ui/TouchTarget.h"

#include "platform/ui/UiTestScene.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/widgets/Image.h"

#include <gtest/gtest.h>

namespace {

using Corvane::UI::TouchTarget;
using Engine::Vector4;

// A canvas at half the reference (540 x 960): 48 screen pixels are 96 canvas units.
class TouchTargets : public Testing::UiScene {
protected:
    TouchTargets() : UiScene(540, 960) {
        ui();
        canvas = &MakeCanvas();
    }
    Engine::GameObject* canvas = nullptr;
};

TEST_F(TouchTargets, ARowGrowsToTheMinimumOnScreenAndItsHitAreaCoversHalfTheGapEachSide) {
    auto& row = MakeRect(*canvas, "Row", {0, 0}, {0, 0}, {400, 60});
    auto& height = row.AddComponent<Engine::LayoutElement>();
    height.SetPreferredHeight(60);
    auto& card = row.AddComponent<Engine::Image>();
    row.AddComponent<TouchTarget>().ForRow(&height, &card, 60, 10);
    Frames(2);
    // The gap of 10 counts towards the target, as half of it on each side takes presses: 87 + 5 +
    // 5 = 97, one unit over the 96 needed.
    EXPECT_FLOAT_EQ(height.PreferredHeight(), 96 - 10 + 1);
    EXPECT_EQ(card.RaycastPadding(), (Vector4{0, -5, 0, -5}));

    Engine::Screen::Current().SetSize(1080, 1920);
    Frames(2);
    // At scale 1 only 48 units are needed, so the row returns to its own 60 and does not keep the
    // grown height.
    EXPECT_FLOAT_EQ(height.PreferredHeight(), 60) << "drawn tall enough at full scale";
}

TEST_F(TouchTargets, ASmallControlTakesPressesOnTheMinimumRoundIt) {
    auto& button = MakeRect(*canvas, "Button", {0, 0}, {0, 0}, {40, 200});
    auto& face = button.AddComponent<Engine::Image>();
    button.AddComponent<TouchTarget>().ForGraphic(&face);
    Frames(2);
    // The width of 40 is widened to 97 units by (97 - 40) / 2 = 28.5 a side, or 48.5 pixels on
    // screen. The height of 200 is already enough and gets no padding.
    EXPECT_EQ(face.RaycastPadding(), (Vector4{-28.5f, 0, -28.5f, 0}));
    EXPECT_GE(face.HitRect().width, 48.0f);
    EXPECT_FLOAT_EQ(face.HitRect().height, 100.0f);
}

} // namespace
