/*
 * Sets the screen to a chosen size, builds a canvas in the test scene, runs one frame and reads
 * back the rectangle the layout gave that canvas. The scale comes from comparing the screen with a
 * 1080 x 1920 reference, and the canvas size is the screen divided by that scale, so size times
 * scale gives the screen again. Screen size and scaler settings must be in place before the frame
 * runs, as that is when they reach the rectangle.
 */
#include "platform/ui/drawing/CanvasScaler.h"

#include "UiTestScene.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Engine::Vector2;
using Engine::Vector3;

// match weighs the two ratios: 0 takes width / 1080 alone, 1 takes height / 1920 alone, and values
// between blend them.
struct ScaleCase {
    int width;
    int height;
    float match;
    float scale;
};

class CanvasScaling : public Testing::UiScene, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, ScalesTheReferenceToTheScreenAndSizesTheCanvas) {
    const ScaleCase& c = GetParam();
    Engine::Screen::Current().SetSize(c.width, c.height);
    auto& canvas = MakeCanvas();
    auto& scaler = *canvas.GetComponent<Engine::CanvasScaler>();
    scaler.SetMatchWidthOrHeight(c.match);
    // The blend is made on logarithms, so it is a geometric mean. For 540 x 1920 at 0.5 the logs
    // are -1 and 0, their mean is -0.5, and 2^-0.5 = 0.7071; a plain average of 0.5 and 1 would
    // give 0.75.
    const float expected = std::pow(2.0f, std::log2(c.width / 1080.0f) * (1 - c.match) +
                                              std::log2(c.height / 1920.0f) * c.match);
    // Checks the table row against the formula first, so a mistyped scale shows up apart from a
    // failure in the scaler.
    EXPECT_NEAR(expected, c.scale, 1e-4f);
    EXPECT_NEAR(scaler.ComputeScale({float(c.width), float(c.height)}), c.scale, 1e-4f);

    Frames(1);
    auto& rect = *canvas.GetRectTransform();
    EXPECT_NEAR(rect.LocalScale().x, c.scale, 1e-4f);
    EXPECT_NEAR(rect.LocalScale().y, c.scale, 1e-4f);
    EXPECT_EQ(rect.Pivot(), (Vector2{0, 0}));
    EXPECT_EQ(rect.Position(), (Vector3{0, 0, 0}));
    // A 1080 x 1080 screen at match 1 has scale 0.5625, so the canvas is 1920 x 1080 units.
    EXPECT_NEAR(rect.Size().x, c.width / c.scale, 1e-2f);
    EXPECT_NEAR(rect.Size().y, c.height / c.scale, 1e-2f);
    const Engine::Rect onScreen = rect.WorldRect();
    EXPECT_NEAR(onScreen.width, float(c.width), 1e-2f);
    EXPECT_NEAR(onScreen.height, float(c.height), 1e-2f);
    EXPECT_NEAR(canvas.GetComponent<Engine::Canvas>()->ScaleFactor(), c.scale, 1e-4f);
}

// The square screen appears at all three weights because its ratios differ (1 and 0.5625), which
// makes a wrong weight visible. 450 x 800 and 2160 x 3840 have the reference's shape, so their
// scale would be the same at any weight.
INSTANTIATE_TEST_SUITE_P(
    WindowSizes, CanvasScaling,
    ::testing::Values(ScaleCase{1080, 1920, 0.0f, 1.0f}, ScaleCase{450, 800, 0.0f, 450 / 1080.0f},
                      ScaleCase{450, 800, 1.0f, 800 / 1920.0f}, ScaleCase{1080, 1080, 0.0f, 1.0f},
                      ScaleCase{1080, 1080, 1.0f, 0.5625f}, ScaleCase{1080, 1080, 0.5f, 0.75f},
                      ScaleCase{2160, 3840, 0.5f, 2.0f}, ScaleCase{540, 1920, 0.5f, 0.70710678f},
                      ScaleCase{1920, 1080, 0.0f, 1920 / 1080.0f}));

class CanvasScalerFollowsTheScreen : public Testing::UiScene {};

TEST_F(CanvasScalerFollowsTheScreen, AResizeRescalesAtTheNextLayout) {
    auto& canvas = MakeCanvas();
    Frames(1);
    EXPECT_EQ(canvas.GetRectTransform()->LocalScale().x, 1.0f);
    // Both ratios are exactly 0.5, so the result does not hang on the match weight and can be
    // compared without a tolerance.
    Engine::Screen::Current().SetSize(540, 960);
    Frames(1);
    EXPECT_EQ(canvas.GetRectTransform()->LocalScale().x, 0.5f);
    EXPECT_EQ(canvas.GetRectTransform()->Size(), (Vector2{1080, 1920}));
}

TEST_F(CanvasScalerFollowsTheScreen, ACanvasWithoutScalerIsOneToOne) {
    Engine::Screen::Current().SetSize(450, 800);
    auto& canvas = scene().CreateUiObject("Bare");
    canvas.AddComponent<Engine::Canvas>();
    Frames(1);
    EXPECT_EQ(canvas.GetRectTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(canvas.GetRectTransform()->Size(), (Vector2{450, 800}));
}

// Expand keeps the whole reference on screen: the short side of the shape decides, and the canvas
// grows along the other.
TEST_F(CanvasScalerFollowsTheScreen, ExpandFitsTheWholeReferenceInEitherShape) {
    struct Case {
        int width, height;
        float scale;
        Vector2 canvas;
    };
    // The scale is the smaller of the two ratios. For 800 x 450 they are 0.741 and 0.234, so
    // height decides and the width grows to 800 / 0.234375 = 3413.33; for 300 x 900 width decides
    // and the height grows to 3240.
    for (const Case c :
         {Case{1080, 1920, 1.0f, {1080, 1920}}, Case{800, 450, 450 / 1920.0f, {3413.33f, 1920}},
          Case{300, 900, 300 / 1080.0f, {1080, 3240}}, Case{768, 1024, 1024 / 1920.0f, {1440, 1920}}}) {
        Engine::Screen::Current().SetSize(c.width, c.height);
        auto& canvas = MakeCanvas();
        canvas.GetComponent<Engine::CanvasScaler>()->SetScreenMatchMode(
            Engine::CanvasScaler::ScreenMatchMode::Expand);
        Frames(1);
        EXPECT_NEAR(canvas.GetRectTransform()->LocalScale().x, c.scale, 1e-5f) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas.GetRectTransform()->Size().x, c.canvas.x, 0.05f) << c.width << "x" << c.height;
        EXPECT_NEAR(canvas.GetRectTransform()->Size().y, c.canvas.y, 0.05f) << c.width << "x" << c.height;
    }
}

TEST_F(CanvasScalerFollowsTheScreen, ConstantPixelSizeUsesTheScaleFactor) {
    auto& canvas = MakeCanvas();
    auto& scaler = *canvas.GetComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    // The factor is used as given, with no reference involved: the 1080 x 1920 screen divided by 2
    // leaves 540 x 960 units.
    scaler.SetScaleFactor(2);
    Frames(1);
    EXPECT_EQ(canvas.GetRectTransform()->LocalScale().x, 2.0f);
    EXPECT_EQ(canvas.GetRectTransform()->Size(), (Vector2{540, 960}));
}

} // namespace
