#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlSoftEdge.h"
#include "support/ScopedEnvironment.h"
#include "support/SoftEdgeRows.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine::SdlSoftEdge;

// A run that paints a clip over red, with soft edges, through a texture on a GL renderer (SDL's
// offscreen driver with its GL stack), as on a GPU: it must come out as reading pixels back does
// (SdlSoftEdgeTest).
class SoftEdgeTarget : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window.reset(SDL_CreateWindow("soft edge", 0, 0, 8, 64, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(window) << SDL_GetError();
        sdl.reset(
            SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        if (!sdl || !SdlSoftEdge::CanDrawThroughTargets(*sdl))
            GTEST_SKIP() << "no GL renderer with render targets here";
    }
    void TearDown() override {
        sdl.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The red channel of each row after the run: 0 where the run shows whole, 255 where not at all.
    std::vector<int> Run(SDL_Rect clip, int topRows, int bottomRows, Uint8 alpha = 255) {
        SdlSoftEdge edge(SdlSoftEdge::Method::RenderTarget);
        SDL_RenderSetClipRect(sdl.get(), nullptr);
        SDL_SetRenderDrawColor(sdl.get(), 255, 0, 0, 255);
        SDL_RenderClear(sdl.get());
        edge.Begin(*sdl, clip, topRows, bottomRows);
        SDL_RenderSetClipRect(sdl.get(), &clip);
        SDL_SetRenderDrawBlendMode(sdl.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl.get(), 0, 255, 255, alpha);
        SDL_RenderFillRect(sdl.get(), nullptr);
        edge.End(*sdl);
        SDL_RenderSetClipRect(sdl.get(), nullptr);
        std::vector<Uint8> pixels(8 * 64 * 4);
        EXPECT_EQ(SDL_RenderReadPixels(sdl.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 8 * 4), 0);
        std::vector<int> rows;
        for (int y = 0; y < 64; ++y)
            rows.push_back(pixels[static_cast<std::size_t>(y) * 8 * 4 + 4]);
        return rows;
    }

    Testing::ScopedEnvironment driver{"SDL_VIDEODRIVER", "offscreen"};
    Engine::SdlWindowPtr window;
    Engine::SdlRendererPtr sdl;
};

TEST_F(SoftEdgeTarget, BandsFadeTheRunAsReadingBackDoes) {
    Testing::ExpectBandedRows(Run(Testing::BandedClip, Testing::BandedTopRows, Testing::BandedBottomRows), 2);

    // Bands longer than the clip meet in its middle. (The renderer's clips lie within the output.)
    const std::vector<int> small = Run({0, 20, 8, 6}, 100, 100);
    EXPECT_NEAR(small[20], 255 * (1 - SdlSoftEdge::Share(0, 3)), 2);
    EXPECT_NEAR(small[22], 255 * (1 - SdlSoftEdge::Share(2, 3)), 2);
    EXPECT_NEAR(small[25], 255 * (1 - SdlSoftEdge::Share(0, 3)), 2);
    const std::vector<int> hard = Run({0, 0, 8, 64}, 16, 0);
    EXPECT_NEAR(hard[0], 255 * (1 - SdlSoftEdge::Share(0, 16)), 2);
    EXPECT_EQ(hard[63], 0) << "a hard bottom edge";
}

// What the run leaves see-through shows what was behind it as plain drawing would, faded alike.
TEST_F(SoftEdgeTarget, ATranslucentRunIsCompositedOnceOverWhatLiesBehind) {
    const std::vector<int> rows = Run({0, 10, 8, 40}, 8, 0, 128);
    const double drawn = 255 * (1 - 128 / 255.0); // red left by the run alone, unfaded
    EXPECT_NEAR(rows[30], drawn, 2);
    for (int row = 0; row < 8; ++row) {
        const double share = SdlSoftEdge::Share(row, 8);
        EXPECT_NEAR(rows[10 + row], 255 * (1 - share) + drawn * share, 2) << "top band row " << row;
    }
}

} // namespace
