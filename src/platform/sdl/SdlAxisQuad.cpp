#include "platform/sdl/SdlAxisQuad.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Positions and texture coordinates closer than this are the same (VertexHelper builds them from
// the same floats, so they match exactly; a little slack keeps sums of offsets in).
constexpr float Near = 1e-3f;
// Beyond this far outside the output, the triangle path's clipping keeps the precision.
constexpr float Reach = 65536.0f;

bool Close(float a, float b) {
    return std::abs(a - b) < Near;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The pixel an edge starts: SDL's triangles truncate their edges to whole pixels (a quad from x
// 3.3 to 30.7 fills columns 3 to 29), and the rectangles cover what they cover.
int FirstPixelFrom(float edge) {
    return static_cast<int>(std::floor(edge));
}

// A texture coordinate times the texture's size as a whole texel count, if it is one.
std::optional<int> WholeTexels(float coordinate, int size) {
    const float texels = coordinate * static_cast<float>(size);
    const float whole = std::round(texels);
    if (!(std::abs(texels - whole) < 0.01f) || whole < 0.0f || whole > static_cast<float>(size))
        return std::nullopt;
    return static_cast<int>(whole);
}

} // namespace

std::optional<SdlAxisQuad> SdlAxisQuad::Find(std::span<const SDL_Vertex, 4> corners) {
    float left = corners[0].position.x;
    float right = left;
    float top = corners[0].position.y;
    float bottom = top;
    for (const SDL_Vertex& corner : corners) {
        if (!(std::abs(corner.position.x) < Reach && std::abs(corner.position.y) < Reach) ||
            !SameColor(corner.color, corners[0].color))
            return std::nullopt;
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    if (!(right - left > Near) || !(bottom - top > Near))
        return std::nullopt;
    // Each corner of the rectangle once, with the coordinates of its two edges.
    const SDL_FPoint unset{NAN, NAN};
    SDL_FPoint uvLow = unset;
    SDL_FPoint uvHigh = unset;
    int seen = 0;
    for (const SDL_Vertex& corner : corners) {
        const bool atLeft = Close(corner.position.x, left);
        const bool atTop = Close(corner.position.y, top);
        if (atLeft == Close(corner.position.x, right) || atTop == Close(corner.position.y, bottom))
            return std::nullopt;
        seen |= 1 << ((atLeft ? 0 : 1) + (atTop ? 0 : 2));
        float& u = atLeft ? uvLow.x : uvHigh.x;
        float& v = atTop ? uvLow.y : uvHigh.y;
        if (std::isnan(u))
            u = corner.tex_coord.x;
        if (std::isnan(v))
            v = corner.tex_coord.y;
        if (!Close(u, corner.tex_coord.x) || !Close(v, corner.tex_coord.y))
            return std::nullopt;
    }
    if (seen != 0xF)
        return std::nullopt;
    const int x = FirstPixelFrom(left);
    const int y = FirstPixelFrom(top);
    return SdlAxisQuad{
        {x, y, FirstPixelFrom(right) - x, FirstPixelFrom(bottom) - y}, corners[0].color, uvLow, uvHigh};
}

std::optional<SdlAxisQuad::Source> SdlAxisQuad::SourceIn(SDL_Point size) const {
    const auto left = WholeTexels(uvLow.x, size.x);
    const auto right = WholeTexels(uvHigh.x, size.x);
    // v grows upward in the texture's own rows, bottom row first: a quad with v larger at its top
    // shows the picture upright.
    const bool upright = uvLow.y > uvHigh.y;
    const auto top = WholeTexels(upright ? 1.0f - uvLow.y : uvLow.y, size.y);
    const auto bottom = WholeTexels(upright ? 1.0f - uvHigh.y : uvHigh.y, size.y);
    if (!left || !right || !top || !bottom || *right <= *left || *bottom <= *top)
        return std::nullopt;
    return Source{{*left, *top, *right - *left, *bottom - *top}, upright};
}

} // namespace Engine
