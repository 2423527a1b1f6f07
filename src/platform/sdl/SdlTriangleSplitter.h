#pragma once

#include <SDL.h>
#include <vector>

namespace Engine {

// Prepares triangles for SDL's software rasteriser, which loses precision on triangles spanning
// many hundreds of pixels and samples garbage across them, and whose fixed-point coordinates
// overflow far outside the output. A triangle is first clipped to the output (a little beyond
// its edges), so no coordinate lies far outside it, and the visible part is then cut into pieces
// of at most MaxExtent pixels. Both steps are exact for the linear colour and texture mapping,
// and the work per triangle is bounded whatever coordinates it is given. A triangle with a
// coordinate that is not finite is dropped.
class SdlTriangleSplitter {
public:
    static constexpr float MaxExtent = 256.0f;
    // Pieces per edge of one cut triangle; beyond an output of MaxExtent * MaxPiecesPerEdge
    // pixels the pieces grow instead of multiplying.
    static constexpr int MaxPiecesPerEdge = 64;

    // The output's size in pixels.
    SdlTriangleSplitter(int outputWidth, int outputHeight);

    void Append(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                std::vector<SDL_Vertex>& out) const;

private:
    void AppendPieces(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                      std::vector<SDL_Vertex>& out) const;

    SDL_FRect m_Bounds;
};

} // namespace Engine
