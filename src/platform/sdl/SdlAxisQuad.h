#pragma once

#include <SDL.h>
#include <optional>
#include <span>

namespace Engine {

// A quad that SDL can draw as a rectangle instead of through its triangle rasteriser, which walks
// every pixel of each triangle's bounding box and interpolates colour and texture coordinates per
// pixel (a full-screen picture costs ten times a plain copy). The quad must be axis-aligned and in
// one colour, its texture coordinates running straight along its edges. A fill or a scaled copy of
// `target` covers the pixels the rasteriser fills; the copy takes the texel nearest each pixel
// centre, where the rasteriser spreads the texels as if the picture were one texel smaller, so a
// pixel may show the neighbouring texel.
struct SdlAxisQuad {
    SDL_Rect target{};   // the output pixels covered (empty: the quad covers no pixel centre)
    SDL_Color color{};   // the corners' shared colour
    SDL_FPoint uvLow{};  // texture coordinates at the target's left and top edges
    SDL_FPoint uvHigh{}; // ... and at its right and bottom edges

    // The quad of four corners in SDL's output coordinates (y down), in any order; none when
    // they do not make one.
    static std::optional<SdlAxisQuad> Find(std::span<const SDL_Vertex, 4> corners);

    // The texels a copy takes from a texture of `size`, for a copy of its rows top to bottom
    // (`upright`, where v = 1 is the top row) or bottom row first; none when the coordinates do
    // not fall on whole texels inside it, or run right to left.
    struct Source {
        SDL_Rect rect;
        bool upright;
    };
    std::optional<Source> SourceIn(SDL_Point size) const;
};

} // namespace Engine
