#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/RectMask2D.h"
#include "platform/ui/drawing/UiSystem.h"
#include "platform/ui/widgets/Image.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

constexpr int Width = 32;
constexpr int Height = 96;

// A scroll view's parts drawn by the software renderer over black: a viewport from row 16 to
// row 80 (output rows, top down) whose mask has 16-pixel soft edges, and white content in it.
class SoftMaskDrawing : public Testing::TestWorld {
protected:
    SoftMaskDrawing()
        : target(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32)),
          sdl(SDL_CreateSoftwareRenderer(target.get())), renderer(*sdl) {
        Engine::Screen::Current().SetSize(Width, Height);
        Engine::GameObject& canvas = scene().CreateUiObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& viewport = scene().CreateUiObject("Viewport", &canvas.GetTransform());
        viewport.GetRectTransform()->Place({0, 0}, {0, 0}, {Width, 64}, {0, 16});
        viewport.AddComponent<Engine::RectMask2D>().SetSoftness(16);
        Engine::GameObject& object = scene().CreateUiObject("Content", &viewport.GetTransform());
        content = object.GetRectTransform();
        object.AddComponent<Engine::Image>();
    }

    // The brightness of each output row in the middle column, the content placed from `bottom`
    // to `top` in viewport units (0..64 fills the viewport exactly).
    std::vector<int> Rows(float bottom, float top) {
        content->Place({0, 0}, {0, 0}, {Width, top - bottom}, {0, bottom});
        Frames(1);
        Engine::UiSystem::Install(world).CollectDrawCommands(commands);
        renderer.Draw(commands);
        const Engine::SdlSurfacePtr frame = renderer.ReadFrame();
        std::vector<int> rows;
        for (int y = 0; y < Height; ++y)
            rows.push_back(static_cast<const Uint8*>(frame->pixels)[y * frame->pitch + Width / 2 * 4]);
        return rows;
    }

    Engine::SdlSurfacePtr target;
    Engine::SdlRendererPtr sdl;
    Engine::SdlRenderer renderer;
    Engine::RectTransform* content = nullptr;
    std::vector<Engine::DrawCommand> commands;
};

TEST_F(SoftMaskDrawing, ContentBeyondAnEdgeFadesToNothingThereAndIsFullInside) {
    const std::vector<int> rows = Rows(-40, 104);
    EXPECT_EQ(rows[10], 0) << "outside the clip";
    EXPECT_LT(rows[16], 24) << "the top edge's first row is all but gone";
    EXPECT_NEAR(rows[24], 136, 8) << "half way through the band";
    EXPECT_EQ(rows[32], 255) << "past the band";
    EXPECT_EQ(rows[48], 255);
    EXPECT_NEAR(rows[72], 120, 8);
    EXPECT_LT(rows[79], 24) << "the bottom edge's last row";
    EXPECT_EQ(rows[84], 0);
    for (int y = 17; y < 32; ++y)
        EXPECT_GE(rows[y], rows[y - 1]) << "the fade rises steadily, row " << y;
}

TEST_F(SoftMaskDrawing, AnEdgeTheContentDoesNotReachPastStaysSharp) {
    // Content that fits the viewport exactly: nothing is cut, so nothing fades.
    const std::vector<int> rows = Rows(0, 64);
    EXPECT_EQ(rows[16], 255);
    EXPECT_EQ(rows[79], 255);
    // Reaching 4 pixels past the top only, the top fades over those 4 rows and the bottom stays.
    const std::vector<int> scrolled = Rows(0, 68);
    EXPECT_LT(scrolled[16], 64);
    EXPECT_EQ(scrolled[20], 255);
    EXPECT_EQ(scrolled[79], 255);
}

} // namespace
