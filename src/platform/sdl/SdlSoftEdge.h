#pragma once

#include "platform/sdl/SdlHandles.h"

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace Engine {

// Fades what a run of draw commands adds near the top and bottom edges of their clip: the rows of
// each edge's band are read before the run (what lies behind it) and after it, and each row is
// written back as the mix of the two by its distance from the edge, from nothing on the edge to
// all of it at the band's inner end. Working on the finished pixels keeps the fade exact and
// leaves every pixel outside the bands as drawn.
class SdlSoftEdge {
public:
    // The share of the run's pixels kept on a band's row `rowFromEdge` (0: the edge's own row).
    static float Share(int rowFromEdge, int bandRows);

    // Starts a run clipped to `clip` (output pixels) with bands of the given rows at its top and
    // bottom (0: a hard edge); the bands are held within the clip and the output.
    void Begin(SDL_Renderer& renderer, const SDL_Rect& clip, int topRows, int bottomRows);
    // Ends the run: writes the faded bands back.
    void End(SDL_Renderer& renderer);

private:
    struct Band {
        SDL_Rect rect{}; // the part of the band within the clip and the output
        int edgeRow = 0; // the output row on the clip's edge
        int rows = 0;
        std::vector<std::uint32_t> behind;
        std::vector<std::uint32_t> drawn;
    };

    static bool Read(SDL_Renderer& renderer, const SDL_Rect& rect, std::vector<std::uint32_t>& pixels);
    static void Blend(Band& band);
    bool Write(SDL_Renderer& renderer, const Band& band);

    Band m_Bands[2];
    SdlTexturePtr m_Texture;
    SDL_Point m_TextureSize{0, 0};
};

} // namespace Engine
