/*
 * Runs a 120 x 200 headless app on a test world and checks what it sets up there: services, screen
 * size, URL opener, fixed frame step and screenshots. A draw source hands the app pointers to a
 * mesh, SaveScreenshot turns that into a PNG, and SDL_image reads the file back so that its pixels
 * can be compared. Most tests share a fixture that owns the app; the last one builds its own, to
 * end it before the world.
 */
#include "platform/sdl/SdlHeadlessApp.h"

#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/ui/drawing/PictureCodec.h"
#include "platform/ui/drawing/TextRasterizer.h"
#include "support/FileSizeLimit.h"
#include "support/TestWorld.h"

#include <SDL_image.h>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace {

class SdlHeadlessAppTest : public Testing::TestWorld {
protected:
    // The world belongs to the base class, so it is built before the app and outlives it. The last
    // number is the frame rate: 30 gives steps of 1/30 s.
    Engine::SdlHeadlessApp app{world, {120, 200, 30}};
};

TEST_F(SdlHeadlessAppTest, InstallsTheBackendServices) {
    ASSERT_TRUE(app.Ready());
    EXPECT_NE(world.Service<Engine::TextRasterizer>(), nullptr);
    EXPECT_NE(world.Service<Engine::PictureCodec>(), nullptr);
    EXPECT_EQ(Engine::Screen::width(), 120);
    EXPECT_EQ(Engine::Screen::height(), 200);

    Engine::Application::OpenURL("https://example.com/blog");
    ASSERT_TRUE(app.Opener().Latest());
    EXPECT_EQ(*app.Opener().Latest(), "https://example.com/blog");
}

TEST_F(SdlHeadlessAppTest, StepsByTheFixedFrameTime) {
    app.StepFrame();
    app.StepFrame();
    // After two steps the delta is still that of one frame, while the time below is the sum of
    // both.
    EXPECT_FLOAT_EQ(world.Clock().DeltaTime(), 1.0f / 30.0f);
    EXPECT_NEAR(world.Clock().Time(), 2.0 / 30.0, 1e-6);
}

TEST_F(SdlHeadlessAppTest, ScreenshotsHaveTheAskedSizeAndShowTheDrawnFrame) {
    std::vector<Engine::UIVertex> vertices(4);
    // World y points up, so y from 0 to 100 fills the lower half of a 200 high screen.
    const float corners[4][2] = {{0, 0}, {0, 100}, {120, 100}, {120, 0}};
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {corners[i][0], corners[i][1], 0};
        vertices[i].color = {255, 255, 0, 255};
    }
    const std::vector<std::uint32_t> indices{0, 1, 2, 2, 3, 0};
    app.SetDrawSource([&](std::vector<Engine::DrawCommand>& out) {
        Engine::DrawCommand command;
        // The command holds plain pointers, so both vectors must outlive the screenshot that runs
        // this lambda.
        command.vertices = &vertices;
        command.indices = &indices;
        command.texture = Engine::Texture2D::White();
        out.push_back(command);
    });
    const auto file = std::filesystem::path(testing::TempDir()) / "headless-shot.png";
    ASSERT_TRUE(app.SaveScreenshot(file));
    const Engine::SdlSurfacePtr shot(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 120);
    EXPECT_EQ(shot->h, 200);
    const auto pixel = [&](int x, int y) {
        Uint8 r = 0, g = 0, b = 0;
        Uint32 value = 0;
        // A PNG may load with three or four bytes per pixel; just that many are copied, and the
        // zeroed value leaves no stray bits.
        SDL_memcpy(&value,
                   static_cast<Uint8*>(shot->pixels) + y * shot->pitch + x * shot->format->BytesPerPixel,
                   shot->format->BytesPerPixel);
        SDL_GetRGB(value, shot->format, &r, &g, &b);
        return std::array<Uint8, 3>{r, g, b};
    };
    EXPECT_EQ(pixel(60, 190), (std::array<Uint8, 3>{255, 255, 0})); // the lower half, drawn
    // Picture rows count from the top: row 10 is world y 189, above the quad, where row 190 is y
    // 9, inside it.
    EXPECT_EQ(pixel(60, 10), (std::array<Uint8, 3>{0, 0, 0}));
}

// A disk that fills up while the picture is written: the screenshot is refused and no partial PNG
// is left where the picture should be.
TEST_F(SdlHeadlessAppTest, AScreenshotThatCannotBeWrittenWholeFailsAndLeavesNoFile) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "headless-full";
    // A file left by an earlier run would make the check for an empty folder fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "shot.png";
    {
        // Signature, header and end chunks take 45 bytes and the data chunk's frame 12 more, so 64
        // bytes cannot hold the picture. The block lifts the limit before the results are checked.
        const Testing::FileSizeLimit nearlyFull(64);
        EXPECT_FALSE(app.SaveScreenshot(file));
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(log.Contains("Could not write " + file.string() + ": cannot write: File too large"))
        << fmt::format("{}", fmt::join(log.Messages(), "\n"));
}

} // namespace

namespace {

class SdlHeadlessAppLifetimeTest : public Testing::TestWorld {};

TEST_F(SdlHeadlessAppLifetimeTest, FontServicesStayUsableAfterTheAppEnds) {
    {
        Engine::SdlHeadlessApp app(world, {64, 64, 60});
        // The service is used while the app lives, so that whatever it set up by then must survive
        // the app's end.
        ASSERT_TRUE(world.Service<Engine::TextRasterizer>()->Rasterize({"antes", 20}));
    }
    // The world, and with it the font service, lives on past the app that installed it.
    EXPECT_TRUE(world.Service<Engine::TextRasterizer>()->Rasterize({"depois", 24}));
}

} // namespace
