#include "platform/sdl/SdlTriangleSplitter.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using Engine::SdlTriangleSplitter;

SDL_Vertex Corner(float x, float y) {
    return {{x, y}, {255, 255, 255, 255}, {0, 0}};
}

double Area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::abs((static_cast<double>(b.position.x) - a.position.x) * (c.position.y - a.position.y) -
                    (static_cast<double>(c.position.x) - a.position.x) * (b.position.y - a.position.y)) /
           2.0;
}

double TotalArea(const std::vector<SDL_Vertex>& triangles) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        area += Area(triangles[i], triangles[i + 1], triangles[i + 2]);
    return area;
}

float LargestExtent(const std::vector<SDL_Vertex>& triangles) {
    float largest = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        for (const auto axis : {&SDL_FPoint::x, &SDL_FPoint::y}) {
            const auto [low, high] =
                std::minmax({triangles[i].position.*axis, triangles[i + 1].position.*axis,
                             triangles[i + 2].position.*axis});
            largest = std::max(largest, high - low);
        }
    return largest;
}

struct Case {
    const char* name;
    int outputWidth;
    int outputHeight;
    float low; // the triangle (low, low), (high, low), (low, high)
    float high;
    double visibleArea;
};

// Whatever a triangle spans, the pieces cover its visible part (within the output and its
// one-pixel margin) and no more, none is larger than the rasteriser draws well, and their number
// is bounded by the output, not by the triangle.
TEST(SdlTriangleSplitter, CutsTheVisiblePartIntoBoundedPieces) {
    constexpr float largest = std::numeric_limits<float>::max();
    const double phone = 1082.0 * 1922.0; // the 1080 x 1920 output and its margin
    const std::vector<Case> cases = {
        {"inside", 1080, 1920, 100, 900, 800.0 * 800.0 / 2},
        {"a million", 1080, 1920, -1e6f, 3e6f, phone},
        {"1e30", 1080, 1920, -1e30f, 3e30f, phone},
        {"largest float", 1080, 1920, -1e10f, largest, phone},
        {"wider than the pieces reach", 40000, 100, -1e9f, 3e9f, 40002.0 * 102.0},
    };
    for (const Case& test : cases) {
        const SdlTriangleSplitter splitter(test.outputWidth, test.outputHeight);
        std::vector<SDL_Vertex> pieces;
        splitter.Append(Corner(test.low, test.low), Corner(test.high, test.low), Corner(test.low, test.high),
                        pieces);
        EXPECT_NEAR(TotalArea(pieces), test.visibleArea, test.visibleArea * 1e-3) << test.name;
        const bool fits = std::max(test.outputWidth, test.outputHeight) <=
                          SdlTriangleSplitter::MaxExtent * SdlTriangleSplitter::MaxPiecesPerEdge;
        if (fits) {
            EXPECT_LE(LargestExtent(pieces), SdlTriangleSplitter::MaxExtent) << test.name;
        }
        // The clipped triangle has at most seven corners, so at most five parts to cut.
        constexpr std::size_t pieceLimit =
            5 * SdlTriangleSplitter::MaxPiecesPerEdge * SdlTriangleSplitter::MaxPiecesPerEdge;
        EXPECT_LE(pieces.size() / 3, pieceLimit) << test.name;
    }
}

// Clipping and cutting keep the mapping linear: every new corner carries the colour and texture
// coordinates the triangle has at its position.
TEST(SdlTriangleSplitter, NewCornersCarryTheLinearColourAndTextureCoordinates) {
    const SDL_Vertex a{{-100, 0}, {0, 0, 0, 255}, {0, 0}};
    const SDL_Vertex b{{1100, 0}, {240, 0, 0, 255}, {1, 0}};
    const SDL_Vertex c{{-100, 1200}, {0, 240, 0, 255}, {0, 1}};
    const SdlTriangleSplitter splitter(1000, 1000);
    std::vector<SDL_Vertex> pieces;
    splitter.Append(a, b, c, pieces);
    ASSERT_GT(pieces.size(), 3u);
    for (const SDL_Vertex& corner : pieces) {
        const float u = (corner.position.x + 100) / 1200;
        const float v = corner.position.y / 1200;
        EXPECT_NEAR(corner.tex_coord.x, u, 1e-5);
        EXPECT_NEAR(corner.tex_coord.y, v, 1e-5);
        EXPECT_NEAR(corner.color.r, 240 * u, 0.51);
        EXPECT_NEAR(corner.color.g, 240 * v, 0.51);
        EXPECT_GE(corner.position.x, -1.01f);
        EXPECT_LE(corner.position.x, 1001.01f);
        EXPECT_LE(corner.position.y, 1001.01f);
    }
}

TEST(SdlTriangleSplitter, DropsWhatIsNotFiniteOrOutOfSight) {
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const SdlTriangleSplitter splitter(100, 100);
    std::vector<SDL_Vertex> pieces;
    splitter.Append(Corner(0, 0), Corner(infinity, 0), Corner(0, 50), pieces);
    splitter.Append(Corner(0, 0), Corner(nan, 0), Corner(0, 50), pieces);
    SDL_Vertex badTexture = Corner(50, 50);
    badTexture.tex_coord.x = nan;
    splitter.Append(Corner(0, 0), badTexture, Corner(0, 50), pieces);
    splitter.Append(Corner(500, 500), Corner(600, 500), Corner(500, 600), pieces);
    EXPECT_TRUE(pieces.empty());
}

} // namespace
