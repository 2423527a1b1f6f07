#pragma once

#include <cstddef>

namespace Corvane::Quintara::Ads {

// What the catalogue keeps of the ad pictures. A list of a few kilobytes may name thousands of
// pictures, each small on the wire and huge once decoded; these bounds hold the decoded pixels to
// what the banners can show. An ad over any of them is left out of the rotation with one log line.
struct AdPictureLimits {
    // Ads of one size that are loaded, the first ones of its list: the five big banners of one
    // road through the pages (three result pages, two on the closing page) and room to spare; the
    // small size shares the number. Lists of a place are far shorter.
    std::size_t adsPerSize = 8;
    // Pictures wider or taller than this are refused from their header, before any pixel is
    // decoded: twice the big banner (912 x 360 at the 1080 x 1920 reference), so that no picture
    // is shown at less than half its size.
    int maxWidth = 1824;
    int maxHeight = 720;
    // The decoded pixels of all kept pictures together, both sizes: 16 banner-sized pictures
    // (1.25 MiB each) fit, or four at the largest size.
    std::size_t decodedBytes = 24 * 1024 * 1024;
};

} // namespace Corvane::Quintara::Ads
