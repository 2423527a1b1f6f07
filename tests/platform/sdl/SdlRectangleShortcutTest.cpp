#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::DrawCommand;
using Engine::SdlRenderer;
using Engine::Texture2D;
using Engine::UIVertex;
using Engine::Vector2;

constexpr int Width = 48;
constexpr int Height = 36;

// Quads as VertexHelper builds them (corners bottom-left, top-left, top-right, bottom-right; y up),
// one mesh for all.
struct Mesh {
    void AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                 Color32 color) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const float corners[4][4] = {{x0, y0, u0, v0}, {x0, y1, u0, v1}, {x1, y1, u1, v1}, {x1, y0, u1, v0}};
        for (const auto& corner : corners) {
            UIVertex vertex;
            vertex.position = {corner[0], corner[1], 0};
            vertex.uv0 = {corner[2], corner[3]};
            vertex.color = color;
            vertices.push_back(vertex);
        }
        for (const std::uint32_t step : {0u, 1u, 2u, 2u, 3u, 0u})
            indices.push_back(base + step);
    }
    void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color32 colorA, Color32 colorB, Color32 colorC) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const auto& [position, color] : {std::pair{a, colorA}, {b, colorB}, {c, colorC}}) {
            UIVertex vertex;
            vertex.position = {position.x, position.y, 0};
            vertex.color = color;
            vertices.push_back(vertex);
        }
        for (const std::uint32_t step : {0u, 1u, 2u})
            indices.push_back(base + step);
    }
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct Case {
    std::string name;
    Mesh mesh;
    bool picture = true; // the 8 x 6 picture, else the white texture
    Color tint = Color::White();
    bool clipped = false;
    int tolerance = 2; // the largest channel difference allowed
};

// Neighbouring texels of the picture differ by this much in red (along rows) or green (along
// columns).
constexpr int TexelStep = 10;

// A picture in even steps, in a blue the backdrop never has, so that a pixel covered by one path
// and not by the other shows far beyond a texel's step.
std::shared_ptr<Texture2D> Picture() {
    std::vector<Color32> pixels;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.push_back({static_cast<std::uint8_t>(40 + TexelStep * x),
                              static_cast<std::uint8_t>(40 + TexelStep * y), 255, 255});
    return std::make_shared<Texture2D>(8, 6, pixels);
}

std::vector<Case> Cases() {
    const Color32 white{255, 255, 255, 255};
    std::vector<Case> cases;
    const auto add = [&](std::string name, auto build) {
        Case shown{std::move(name), {}};
        build(shown);
        cases.push_back(std::move(shown));
    };
    add("fill on fractional edges", [&](Case& c) {
        c.picture = false;
        c.mesh.AddQuad(3.3f, 2.6f, 20.5f, 17.5f, 0, 0, 1, 1, {200, 100, 50, 255});
    });
    add("translucent fill under a group's alpha", [&](Case& c) {
        c.picture = false;
        c.mesh.AddQuad(-4, 5.5f, 30.7f, 40, 0, 0, 1, 1, {90, 200, 250, 160});
        c.tint = {1, 1, 1, 0.6f};
    });
    add("picture scaled up", [&](Case& c) {
        c.tolerance = TexelStep + 2;
        c.mesh.AddQuad(2, 3, 34, 27, 0, 0, 1, 1, white);
    });
    add("picture on fractional edges, tinted and faded", [&](Case& c) {
        c.tolerance = TexelStep + 2;
        c.mesh.AddQuad(1.25f, 2.75f, 41.6f, 33.2f, 0, 0, 1, 1, {255, 180, 90, 255});
        c.tint = {1, 1, 1, 0.4f};
    });
    add("picture upside down", [&](Case& c) {
        c.tolerance = TexelStep + 2;
        c.mesh.AddQuad(4, 2, 44, 32, 0, 1, 1, 0, white);
    });
    add("picture scaled down", [&](Case& c) {
        c.tolerance = TexelStep + 2;
        c.mesh.AddQuad(5, 5, 11, 9, 0, 0, 1, 1, white);
    });
    add("picture partly outside the output", [&](Case& c) {
        // Cut at the output's edges, the triangles' pieces each drop their share of a texel anew.
        c.tolerance = 2 * TexelStep + 2;
        c.mesh.AddQuad(-13, -7, 35, 43, 0, 0, 1, 1, white);
    });
    add("part of the picture, clipped", [&](Case& c) {
        c.tolerance = TexelStep + 2;
        c.mesh.AddQuad(6, 4, 38, 28, 0.25f, 0.5f, 0.75f, 1, white);
        c.clipped = true;
    });
    add("sliced: quads of one mesh side by side", [&](Case& c) {
        c.tolerance = TexelStep + 2;
        c.mesh.AddQuad(2, 2, 10, 30, 0, 0, 0.25f, 1, white);
        c.mesh.AddQuad(10, 2, 38, 30, 0.25f, 0, 0.75f, 1, white);
        c.mesh.AddQuad(38, 2, 46, 30, 0.75f, 0, 1, 1, white);
    });
    add("translucent fan of slanted triangles in one colour (no texture sampled)", [&](Case& c) {
        c.picture = false;
        const Color32 color{250, 240, 200, 90};
        const Vector2 centre{24, 18};
        const Vector2 rim[] = {{24, 34}, {40, 23}, {34, 3}, {13, 4}, {7, 24}};
        for (int i = 0; i < 5; ++i)
            c.mesh.AddTriangle(centre, rim[i], rim[(i + 1) % 5], color, color, color);
        c.tint = {1, 1, 1, 0.8f};
    });
    add("triangle with a colour per corner (no texture sampled)", [&](Case& c) {
        c.picture = false;
        c.mesh.AddTriangle({2.5f, 3}, {44, 9.2f}, {20, 33.7f}, {255, 0, 0, 255}, {0, 255, 0, 160},
                           {0, 0, 255, 40});
    });
    add("mirrored left to right (left to the triangles)",
        [&](Case& c) { c.mesh.AddQuad(4, 2, 44, 32, 1, 0, 0, 1, white); });
    add("between texels (left to the triangles)",
        [&](Case& c) { c.mesh.AddQuad(4, 2, 44, 32, 0.1f, 0.1f, 0.9f, 0.9f, white); });
    return cases;
}

// One frame of a case over a backdrop, by a renderer drawing quads one way or the other.
Engine::SdlSurfacePtr Drawn(const Case& shown, SdlRenderer::Quads quads) {
    Engine::SdlSurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32));
    Engine::SdlRendererPtr sdl(SDL_CreateSoftwareRenderer(target.get()));
    SdlRenderer renderer(*sdl, quads);
    Mesh backdrop; // in a shade per column, so that nothing is blended over one even colour
    for (int x = 0; x < Width; ++x)
        backdrop.AddQuad(static_cast<float>(x), 0, static_cast<float>(x + 1), Height, 0, 0, 1, 1,
                         {static_cast<std::uint8_t>(5 * x), 90, static_cast<std::uint8_t>(2 * x), 255});
    DrawCommand back;
    back.vertices = &backdrop.vertices;
    back.indices = &backdrop.indices;
    back.texture = Texture2D::White();
    DrawCommand command;
    command.vertices = &shown.mesh.vertices;
    command.indices = &shown.mesh.indices;
    command.texture = shown.picture ? Picture() : Texture2D::White();
    command.tint = shown.tint;
    if (shown.clipped)
        command.clip = Engine::Rect{10.5f, 7, 20, 15};
    renderer.Draw(std::vector{back, command});
    return renderer.ReadFrame();
}

class SdlRectangleShortcutTest : public Testing::TestWorld {};

// The rectangles cover the pixels the triangles cover and show the picture in the same colours,
// and so do triangles drawn without the white texel they would sample. Two roundings differ:
// SDL's plain blended copy and fill work in steps of 1/256 where its textured triangles divide
// by 255, and its untextured triangles blend by their own rounding, so a blended channel may
// differ by one or two; and the triangles spread a picture's texels over the quad as if it were
// one texel narrower and lower (the last column and row barely show), where the copy takes the
// texel nearest each pixel centre, so a pixel may show the neighbouring texel: one texel's step
// more.
TEST_F(SdlRectangleShortcutTest, RectanglesDrawWhatTheTrianglesDraw) {
    for (const Case& shown : Cases()) {
        const auto rectangles = Drawn(shown, SdlRenderer::Quads::AsRectangles);
        const auto triangles = Drawn(shown, SdlRenderer::Quads::AsTriangles);
        ASSERT_TRUE(rectangles && triangles);
        int off = 0;
        int worst = 0;
        for (int i = 0; i < Width * Height * 4; ++i) {
            const int difference = std::abs(static_cast<const Uint8*>(rectangles->pixels)[i] -
                                            static_cast<const Uint8*>(triangles->pixels)[i]);
            worst = std::max(worst, difference);
            off += difference > shown.tolerance ? 1 : 0;
        }
        EXPECT_EQ(off, 0) << shown.name << ": channels off " << off << ", worst difference " << worst;
    }
}

} // namespace
