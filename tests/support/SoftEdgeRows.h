#pragma once

#include "platform/sdl/SdlSoftEdge.h"

#include <gtest/gtest.h>
#include <vector>

namespace Testing {

// The run every way of soft edges is held to: a clip over rows 10 to 49 of a 64-row output, with an
// 8-row band at its top and 4 rows at its bottom.
inline constexpr SDL_Rect BandedClip{0, 10, 8, 40};
inline constexpr int BandedTopRows = 8;
inline constexpr int BandedBottomRows = 4;

// `rows` is the red channel of each row after an opaque run over red: 0 where the run shows
// whole, 255 where not at all. Each band row keeps the run's share for its distance from the
// edge, within `tolerance` levels; the rows between the bands show the run, the rows outside the
// clip nothing of it.
inline void ExpectBandedRows(const std::vector<int>& rows, int tolerance) {
    using Engine::SdlSoftEdge;
    EXPECT_EQ(rows[9], 255) << "above the clip nothing was drawn";
    for (int row = 0; row < BandedTopRows; ++row)
        EXPECT_NEAR(rows[10 + row], 255 * (1 - SdlSoftEdge::Share(row, BandedTopRows)), tolerance)
            << "top band row " << row;
    for (int y = 10 + BandedTopRows; y < 50 - BandedBottomRows; ++y)
        EXPECT_EQ(rows[y], 0) << "between the bands, row " << y;
    for (int row = 0; row < BandedBottomRows; ++row)
        EXPECT_NEAR(rows[49 - row], 255 * (1 - SdlSoftEdge::Share(row, BandedBottomRows)), tolerance)
            << "bottom band row " << row;
    EXPECT_EQ(rows[50], 255) << "below the clip nothing was drawn";
}

} // namespace Testing
