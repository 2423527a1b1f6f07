/*
 * Draws meshes built by the tests through the whole UI path and checks single pixels of the
 * result. Draw hands a build function to the MeshGraphic and marks its vertices dirty; a frame
 * follows, the UI system's commands are collected, and the software renderer draws them into a
 * surface that At reads. The screen is 64 pixels on a side and the graphic sits at its bottom
 * left, so vertex coordinates are pixel coordinates with y upwards. The tests cover overlap,
 * colour blending, texture coordinates and group alpha.
 */
#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/Graphic.h"
#include "platform/ui/drawing/UiSystem.h"
#include "support/TestWorld.h"

#include <functional>

namespace {

using Engine::Color32;
using Engine::Texture2D;
using Engine::Vector2;
using Engine::VertexHelper;

constexpr int Side = 64;

// A graphic whose mesh is whatever the test builds, in canvas units from its pivot at the
// bottom-left of the screen, over its own texture or none.
class MeshGraphic : public Engine::Graphic {
public:
    // Must be set before the mesh is populated, since calling an empty std::function throws. Draw
    // sets it before it steps a frame.
    std::function<void(VertexHelper&)> build;
    std::shared_ptr<Texture2D> texture;

    std::shared_ptr<Texture2D> MainTexture() const override { return texture; }

protected:
    void OnPopulateMesh(VertexHelper& helper) override {
        helper.Clear();
        build(helper);
    }
};

// The UI system's draw list, drawn by the software renderer into a 64 x 64 frame.
class GraphicMeshDrawing : public Testing::TestWorld {
protected:
    GraphicMeshDrawing()
        : target(SDL_CreateRGBSurfaceWithFormat(0, Side, Side, 32, SDL_PIXELFORMAT_RGBA32)),
          sdl(SDL_CreateSoftwareRenderer(target.get())), renderer(*sdl) {
        // Set before the canvas is created, so that one canvas unit comes out as one pixel.
        Engine::Screen::Current().SetSize(Side, Side);
        Engine::GameObject& canvas = scene().CreateUiObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& object = scene().CreateUiObject("Polygon", &canvas.GetTransform());
        object.GetRectTransform()->Place({0, 0}, {0, 0}, {Side, Side});
        graphic = &object.AddComponent<MeshGraphic>();
    }

    void Draw(std::function<void(VertexHelper&)> build) {
        graphic->build = std::move(build);
        // Without this mark the graphic could keep the mesh of an earlier build.
        graphic->SetVerticesDirty();
        Frames(1);
        Engine::UiSystem::Install(world).CollectDrawCommands(commands);
        renderer.Draw(commands);
        frame = renderer.ReadFrame();
        ASSERT_TRUE(frame);
    }
    // A pixel by world coordinates (y up).
    Color32 At(int x, int y) const {
        Color32 pixel;
        // Surface rows run from the top down, so y is flipped: y = 0 reads row 63. Rows are pitch
        // bytes apart, which may be more than 64 * 4, and a pixel is four bytes in RGBA order.
        SDL_memcpy(&pixel, static_cast<const Uint8*>(frame->pixels) + (Side - 1 - y) * frame->pitch + x * 4,
                   4);
        return pixel;
    }

    // The renderer draws through sdl, and sdl draws into target. Members are built in this order
    // and destroyed in reverse, so the three must stay in it.
    Engine::SdlSurfacePtr target;
    Engine::SdlRendererPtr sdl;
    Engine::SdlRenderer renderer;
    MeshGraphic* graphic = nullptr;
    std::vector<Engine::DrawCommand> commands;
    Engine::SdlSurfacePtr frame;
};

// The colour expected wherever no triangle has been drawn.
constexpr Color32 Black{0, 0, 0, 255};

TEST_F(GraphicMeshDrawing, TrianglesOfEitherWindingFillInIndexOrderWithTheirExactColours) {
    const Color32 wall{37, 142, 201, 255};
    const Color32 roof{250, 3, 96, 255};
    Draw([&](VertexHelper& helper) {
        // A house: the wall a quad wound counter-clockwise, the roof a triangle wound clockwise
        // whose last-drawn part overlaps the wall's top.
        helper.AddVert({8, 8, 0}, wall, {});
        helper.AddVert({8, 40, 0}, wall, {});
        helper.AddVert({56, 40, 0}, wall, {});
        helper.AddVert({56, 8, 0}, wall, {});
        helper.AddVert({4, 32, 0}, roof, {});
        helper.AddVert({32, 60, 0}, roof, {});
        helper.AddVert({60, 32, 0}, roof, {});
        helper.AddTriangle(0, 1, 2);
        helper.AddTriangle(2, 3, 0);
        helper.AddTriangle(4, 5, 6);
    });
    EXPECT_EQ(At(20, 20), wall);
    EXPECT_EQ(At(50, 12), wall);
    // This point lies inside both shapes, as the wall reaches up to y = 40 and the roof starts at
    // 32, so its colour shows which was drawn last.
    EXPECT_EQ(At(32, 36), roof) << "the roof is drawn after the wall";
    EXPECT_EQ(At(32, 52), roof);
    EXPECT_EQ(At(4, 4), Black);
    // At x = 8 the roof's edge has risen only to y = 36 and the wall ends at 40, so nothing covers
    // y = 52.
    EXPECT_EQ(At(8, 52), Black) << "outside the roof's slope";
    EXPECT_EQ(commands.front().texture, Texture2D::White()) << "no texture of its own: the white one";
}

TEST_F(GraphicMeshDrawing, VertexColoursBlendLinearlyAcrossATriangle) {
    Draw([](VertexHelper& helper) {
        helper.AddVert({0, 0, 0}, Color32{0, 0, 0, 255}, {});
        helper.AddVert({0, 64, 0}, Color32{0, 0, 0, 255}, {});
        helper.AddVert({64, 64, 0}, Color32{255, 255, 255, 255}, {});
        helper.AddVert({64, 0, 0}, Color32{255, 255, 255, 255}, {});
        helper.AddTriangle(0, 1, 2);
        helper.AddTriangle(2, 3, 0);
    });
    // The shared diagonal crosses row 31 at about x = 31, so the first two samples fall in one
    // triangle and the last two in the other.
    for (const int x : {8, 24, 40, 56}) {
        // A pixel is sampled at its centre, hence the half: x = 8 gives 255 * 8.5 / 64, about
        // 33.9. The tolerance of 3 leaves room for the renderer's rounding.
        const double expected = 255.0 * (x + 0.5) / 64.0;
        EXPECT_NEAR(At(x, 31).r, expected, 3.0) << x;
        EXPECT_EQ(At(x, 31).r, At(x, 31).b) << x;
    }
}

// Fills the rows from the bottom up. For n = 4 the two lower rows are red, red, green, green and
// the two upper ones blue, blue, white, white.
std::vector<Color32> Quadrants(int n) {
    std::vector<Color32> pixels;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool right = x >= n / 2, top = y >= n / 2;
            pixels.push_back(top ? (right ? Color32{255, 255, 255, 255} : Color32{0, 0, 255, 255})
                                 : (right ? Color32{0, 255, 0, 255} : Color32{255, 0, 0, 255}));
        }
    return pixels;
}

TEST_F(GraphicMeshDrawing, TextureCoordinatesPickTheTexelsAsBuilt) {
    // Quadrants, rows bottom to top: red green / blue white.
    graphic->texture = std::make_shared<Texture2D>(4, 4, Quadrants(4));
    const Color32 white{255, 255, 255, 255};
    Draw([&](VertexHelper& helper) {
        // Mirrored left to right by its texture coordinates.
        helper.AddVert({0, 0, 0}, white, {1, 0});
        helper.AddVert({0, 64, 0}, white, {1, 1});
        helper.AddVert({64, 64, 0}, white, {0, 1});
        helper.AddVert({64, 0, 0}, white, {0, 0});
        helper.AddTriangle(0, 1, 2);
        helper.AddTriangle(2, 3, 0);
    });
    // The left edge carries u = 1, so the left half of the screen shows the right half of the
    // texture: green below and white above.
    EXPECT_EQ(At(16, 16), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(At(48, 16), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(16, 48), white);
    EXPECT_EQ(At(48, 48), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(commands.front().texture, graphic->texture);
}

TEST_F(GraphicMeshDrawing, ACanvasGroupsAlphaStillApplies) {
    graphic->GetGameObject().AddComponent<Engine::CanvasGroup>().SetAlpha(0.5f);
    Draw([](VertexHelper& helper) {
        const Color32 orange{200, 100, 0, 255};
        helper.AddVert({0, 0, 0}, orange, {});
        helper.AddVert({32, 64, 0}, orange, {});
        helper.AddVert({64, 0, 0}, orange, {});
        helper.AddTriangle(0, 1, 2);
    });
    const Color32 pixel = At(32, 16);
    // Half of (200, 100, 0) over black is (100, 50, 0); the tolerance of 2 allows for rounding in
    // the blend.
    EXPECT_NEAR(pixel.r, 100, 2);
    EXPECT_NEAR(pixel.g, 50, 2);
    EXPECT_EQ(pixel.b, 0);
    // At y = 60 the triangle's left edge is at x = 30, so x = 2 lies outside it.
    EXPECT_EQ(At(2, 60), Black);
}

} // namespace
