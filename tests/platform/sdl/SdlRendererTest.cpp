#include "platform/sdl/SdlRenderer.h"

#include "platform/sdl/SdlHandles.h"
#include "support/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::DrawCommand;
using Engine::Texture2D;
using Engine::UIVertex;

constexpr int Width = 40;
constexpr int Height = 30;

// A quad over a world rectangle (y up), texture coordinates 0..1.
struct Quad {
    Quad(float x0, float y0, float x1, float y1, Color32 color = {}) {
        const float corners[4][4] = {{x0, y0, 0, 0}, {x0, y1, 0, 1}, {x1, y1, 1, 1}, {x1, y0, 1, 0}};
        for (const auto& corner : corners) {
            UIVertex vertex;
            vertex.position = {corner[0], corner[1], 0};
            vertex.uv0 = {corner[2], corner[3]};
            vertex.color = color;
            vertices.push_back(vertex);
        }
    }
    DrawCommand Command(std::shared_ptr<Texture2D> texture = Texture2D::White()) const {
        DrawCommand command;
        command.vertices = &vertices;
        command.indices = &indices;
        command.texture = std::move(texture);
        return command;
    }
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices{0, 1, 2, 2, 3, 0};
};

class SdlRendererTest : public Testing::TestWorld {
protected:
    SdlRendererTest()
        : target(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32)),
          sdl(SDL_CreateSoftwareRenderer(target.get())), renderer(*sdl) {}

    // A pixel of the drawn frame by world coordinates (y up).
    Color32 At(int x, int y) {
        const auto frame = renderer.ReadFrame();
        EXPECT_TRUE(frame);
        Color32 pixel;
        SDL_memcpy(&pixel, static_cast<Uint8*>(frame->pixels) + (Height - 1 - y) * frame->pitch + x * 4, 4);
        return pixel;
    }

    Engine::SdlSurfacePtr target;
    Engine::SdlRendererPtr sdl;
    Engine::SdlRenderer renderer;
};

TEST_F(SdlRendererTest, WorldYUpLandsAtTheBottomOfTheFrame) {
    const Quad lowerLeft(0, 0, 10, 10, {255, 0, 0, 255});
    renderer.Draw(std::vector{lowerLeft.Command()});
    EXPECT_EQ(At(2, 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(2, Height - 3), (Color32{0, 0, 0, 255}));
}

TEST_F(SdlRendererTest, TintMultipliesVertexColours) {
    const Quad quad(0, 0, Width, Height, {255, 255, 255, 255});
    auto command = quad.Command();
    command.tint = Color{1.0f, 0.5f, 0.0f, 0.5f};
    renderer.Draw(std::vector{command});
    const Color32 pixel = At(20, 15);
    EXPECT_NEAR(pixel.r, 128, 2); // half alpha over black
    EXPECT_NEAR(pixel.g, 64, 2);
    EXPECT_EQ(pixel.b, 0);
}

TEST_F(SdlRendererTest, ClipRectLimitsTheCommand) {
    const Quad quad(0, 0, Width, Height, {0, 255, 0, 255});
    auto clipped = quad.Command();
    clipped.clip = Engine::Rect{0, 0, Width, 10};
    renderer.Draw(std::vector{clipped});
    EXPECT_EQ(At(20, 5).g, 255);
    EXPECT_EQ(At(20, 20).g, 0);

    // A later command without a clip is not held by the earlier one's.
    const Quad top(0, 20, Width, Height, {0, 0, 255, 255});
    renderer.Draw(std::vector{clipped, top.Command()});
    EXPECT_EQ(At(20, 25).b, 255);
}

TEST_F(SdlRendererTest, TextureBottomRowIsDrawnAtTheBottom) {
    std::vector<Color32> pixels(8 * 64, Color32{255, 0, 0, 255}); // bottom half red, top half blue
    std::fill(pixels.begin() + 8 * 32, pixels.end(), Color32{0, 0, 255, 255});
    const auto texture = std::make_shared<Texture2D>(8, 64, pixels);
    const Quad quad(0, 0, Width, Height);
    renderer.Draw(std::vector{quad.Command(texture)});
    EXPECT_EQ(At(20, 2).r, 255);
    EXPECT_EQ(At(20, Height - 3).b, 255);
}

// Text is drawn pixel for pixel: every column and row of its texture lands on one of the frame,
// none doubled or dropped (as triangles sampled on the texels' edges did), upright, in its tint.
TEST_F(SdlRendererTest, AQuadTheSizeOfItsTextureCopiesEveryPixel) {
    constexpr int textureWidth = 33;
    constexpr int textureHeight = 11;
    std::vector<Color32> pixels(textureWidth * textureHeight);
    for (int y = 0; y < textureHeight; ++y)
        for (int x = 0; x < textureWidth; ++x) // stripes one column wide, and the bottom row marked
            pixels[y * textureWidth + x] = {static_cast<std::uint8_t>(x % 2 ? 255 : 0), 0,
                                            static_cast<std::uint8_t>(y == 0 ? 255 : 0), 255};
    const auto texture = std::make_shared<Texture2D>(textureWidth, textureHeight, pixels);
    for (const float left : {0.0f, 3.0f, 6.002f}) {
        const Quad quad(left, 5, left + textureWidth, 5 + textureHeight, {255, 255, 255, 255});
        renderer.Draw(std::vector{quad.Command(texture)});
        const int x0 = static_cast<int>(std::lround(left));
        int wrong = 0;
        for (int y = 0; y < textureHeight; ++y)
            for (int x = 0; x < textureWidth; ++x)
                wrong += At(x0 + x, 5 + y) == pixels[y * textureWidth + x] ? 0 : 1;
        EXPECT_EQ(wrong, 0) << "at " << left;
    }
    const Quad faded(0, 5, textureWidth, 5 + textureHeight, {255, 255, 255, 255});
    auto command = faded.Command(texture);
    command.tint = Color{1.0f, 1.0f, 1.0f, 0.5f};
    renderer.Draw(std::vector{command});
    EXPECT_NEAR(At(1, 8).r, 128, 2);
    EXPECT_EQ(At(0, 8).r, 0);
}

TEST_F(SdlRendererTest, UploadsOncePerVersionAndDropsUnusedTextures) {
    const auto texture = std::make_shared<Texture2D>(2, 2, std::vector<Color32>(4));
    const Quad quad(0, 0, 10, 10);
    renderer.Draw(std::vector{quad.Command(texture)});
    renderer.Draw(std::vector{quad.Command(texture), quad.Command(texture)});
    EXPECT_EQ(renderer.UploadCount(), 1u);

    texture->SetPixels(std::vector<Color32>(4, Color32{255, 0, 0, 255}));
    renderer.Draw(std::vector{quad.Command(texture)});
    EXPECT_EQ(renderer.UploadCount(), 2u);
    EXPECT_EQ(At(5, 5).r, 255);
    EXPECT_EQ(renderer.CachedTextureCount(), 1u);

    renderer.Draw({});
    EXPECT_EQ(renderer.CachedTextureCount(), 0u);
}

// A picture whose bytes failed to decode has a size but no pixels: it is neither uploaded nor
// drawn as a plain box of its vertex colour, in this frame or the next.
TEST_F(SdlRendererTest, APictureThatFailedToDecodeIsNotDrawn) {
    const auto broken =
        std::make_shared<Texture2D>(4, 4, Texture2D::PixelDecoder([] { return std::vector<Color32>{}; }));
    const Quad quad(0, 0, Width, Height, {255, 255, 255, 255});
    for (int frame = 0; frame < 2; ++frame) {
        renderer.Draw(std::vector{quad.Command(broken)});
        EXPECT_EQ(At(20, 15), (Color32{0, 0, 0, 255})) << "frame " << frame;
    }
    EXPECT_EQ(renderer.UploadCount(), 0u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SdlRendererTest, BrokenMeshesAreSkipped) {
    Quad broken(0, 0, Width, Height, {255, 0, 0, 255});
    broken.indices = {0, 1, 7};
    DrawCommand empty;
    renderer.Draw(std::vector{broken.Command(), empty});
    EXPECT_EQ(At(20, 15), (Color32{0, 0, 0, 255}));
}

// Layout values far beyond the frame (a content typo, or a value read as 1e38) still draw what
// lies inside the frame, in bounded work; coordinates that are not finite draw nothing.
TEST_F(SdlRendererTest, QuadsFarBeyondTheFrameDrawOnlyTheirVisiblePart) {
    const Color32 red{255, 0, 0, 255};
    for (const float reach : {1e6f, 1e30f, 1e38f, std::numeric_limits<float>::max()}) {
        const Quad huge(-reach, -reach, reach, reach, red);
        renderer.Draw(std::vector{huge.Command()});
        EXPECT_EQ(At(0, 0), red) << reach;
        EXPECT_EQ(At(Width / 2, Height / 2), red) << reach;
        EXPECT_EQ(At(Width - 1, Height - 1), red) << reach;
    }
    const float infinity = std::numeric_limits<float>::infinity();
    for (const float broken : {infinity, std::numeric_limits<float>::quiet_NaN()}) {
        const Quad unbounded(0, 0, broken, Height, red);
        renderer.Draw(std::vector{unbounded.Command()});
        EXPECT_EQ(At(Width / 2, Height / 2), (Color32{0, 0, 0, 255})) << broken;
    }
}

} // namespace

// A page background: one textured quad over a whole phone-sized frame. The software rasteriser
// garbles triangles this large unless they are split.
TEST(SdlRendererLargeQuads, AFullFrameTexturedQuadSamplesItsTextureEverywhere) {
    const Engine::World world;
    constexpr int frameWidth = 1080;
    constexpr int frameHeight = 1920;
    const Engine::SdlSurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, frameWidth, frameHeight, 32, SDL_PIXELFORMAT_RGBA32));
    const Engine::SdlRendererPtr sdl(SDL_CreateSoftwareRenderer(target.get()));
    Engine::SdlRenderer renderer(*sdl);
    const Color32 paper{240, 236, 250, 255};
    const auto texture = std::make_shared<Texture2D>(540, 960, std::vector<Color32>(540 * 960, paper));

    const Quad background(0, 0, frameWidth, frameHeight);
    renderer.Draw(std::vector{background.Command(texture)});

    const auto frame = renderer.ReadFrame();
    ASSERT_TRUE(frame);
    int wrong = 0;
    for (int y = 0; y < frameHeight; y += 7)
        for (int x = 0; x < frameWidth; x += 7) {
            Color32 pixel;
            SDL_memcpy(&pixel, static_cast<Uint8*>(frame->pixels) + y * frame->pitch + x * 4, 4);
            wrong += pixel == paper ? 0 : 1;
        }
    EXPECT_EQ(wrong, 0);
}
