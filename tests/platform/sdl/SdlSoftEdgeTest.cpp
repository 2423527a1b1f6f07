#include "platform/sdl/SdlSoftEdge.h"

#include "platform/sdl/SdlHandles.h"
#include "support/SoftEdgeRows.h"

#include <gtest/gtest.h>

namespace {

using Engine::SdlSoftEdge;

TEST(SdlSoftEdge, ABandRowKeepsMoreOfTheRunTheFartherItLiesFromTheEdge) {
    struct Case {
        int row;
        int band;
        float share;
    };
    for (const Case c : {Case{0, 4, 0.125f}, Case{1, 4, 0.375f}, Case{3, 4, 0.875f}, Case{4, 4, 1.0f},
                         Case{40, 4, 1.0f}, Case{0, 1, 0.5f}, Case{0, 0, 1.0f}, Case{5, -3, 1.0f}})
        EXPECT_FLOAT_EQ(SdlSoftEdge::Share(c.row, c.band), c.share) << c.row << " of " << c.band;
}

// GL_RENDERER as drivers report it: Mesa's CPU rasterisers read back; GPUs and WebGL, whose
// read-backs stall, draw through a texture.
TEST(SdlSoftEdge, OnlyAGlDriverThatRasterisesOnTheCpuCountsAsInProcess) {
    for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe"})
        EXPECT_TRUE(SdlSoftEdge::RasterisesInProcess(name)) << name;
    for (const char* name :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
          "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", "WebKit WebGL", ""})
        EXPECT_FALSE(SdlSoftEdge::RasterisesInProcess(name)) << name;
}

// A run that paints a clip white over red, with soft edges, on the software renderer.
class SoftEdgeRun : public testing::Test {
protected:
    SoftEdgeRun()
        : target(SDL_CreateRGBSurfaceWithFormat(0, 8, 64, 32, SDL_PIXELFORMAT_RGBA32)),
          sdl(SDL_CreateSoftwareRenderer(target.get())) {}

    // The red channel of each row after the run: 0 where the run shows whole, 255 where not at all.
    std::vector<int> Run(SDL_Rect clip, int topRows, int bottomRows) {
        SDL_SetRenderDrawColor(sdl.get(), 255, 0, 0, 255);
        SDL_RenderClear(sdl.get());
        edge.Begin(*sdl, clip, topRows, bottomRows);
        SDL_RenderSetClipRect(sdl.get(), &clip);
        SDL_SetRenderDrawColor(sdl.get(), 0, 255, 255, 255);
        SDL_RenderFillRect(sdl.get(), nullptr);
        edge.End(*sdl);
        std::vector<int> rows;
        for (int y = 0; y < 64; ++y)
            rows.push_back(static_cast<const Uint8*>(target->pixels)[y * target->pitch + 4]);
        return rows;
    }

    Engine::SdlSurfacePtr target;
    Engine::SdlRendererPtr sdl;
    SdlSoftEdge edge;
};

TEST_F(SoftEdgeRun, BandsMixWhatWasBehindBackInRowByRowAndLeaveTheRestAsDrawn) {
    Testing::ExpectBandedRows(Run(Testing::BandedClip, Testing::BandedTopRows, Testing::BandedBottomRows), 1);
}

TEST_F(SoftEdgeRun, BandsStayWithinTheClipAndTheOutput) {
    // Bands longer than the clip meet in its middle; a clip past the output's top keeps the rows'
    // distances from its edge.
    const std::vector<int> small = Run({0, 20, 8, 6}, 100, 100);
    EXPECT_NEAR(small[20], 255 * (1 - SdlSoftEdge::Share(0, 3)), 1);
    EXPECT_NEAR(small[22], 255 * (1 - SdlSoftEdge::Share(2, 3)), 1);
    EXPECT_NEAR(small[25], 255 * (1 - SdlSoftEdge::Share(0, 3)), 1);
    const std::vector<int> cut = Run({0, -10, 8, 60}, 16, 0);
    EXPECT_NEAR(cut[0], 255 * (1 - SdlSoftEdge::Share(10, 16)), 1);
    EXPECT_EQ(cut[6], 0);
    EXPECT_EQ(cut[49], 0) << "a hard bottom edge";
}

} // namespace
