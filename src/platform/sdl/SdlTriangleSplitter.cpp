#include "platform/sdl/SdlTriangleSplitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace Engine {

namespace {

// A triangle clipped by four edges has at most seven corners.
struct Polygon {
    std::array<SDL_Vertex, 8> corners{};
    std::size_t count = 0;
    void Add(const SDL_Vertex& corner) { corners[count++] = corner; }
};

// The point a + u (b - a) + v (c - a) of the triangle, with its colour and texture coordinates.
SDL_Vertex Blend(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, double u, double v) {
    // In double, where the difference of two floats never overflows.
    const auto mix = [u, v](double x, double y, double z) {
        return static_cast<float>(x + (y - x) * u + (z - x) * v);
    };
    const auto channel = [&](std::uint8_t x, std::uint8_t y, std::uint8_t z) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(mix(x, y, z)), 0l, 255l));
    };
    return {
        {mix(a.position.x, b.position.x, c.position.x), mix(a.position.y, b.position.y, c.position.y)},
        {channel(a.color.r, b.color.r, c.color.r), channel(a.color.g, b.color.g, c.color.g),
         channel(a.color.b, b.color.b, c.color.b), channel(a.color.a, b.color.a, c.color.a)},
        {mix(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y)}};
}

bool IsFinite(const SDL_Vertex& vertex) {
    return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) &&
           std::isfinite(vertex.tex_coord.x) && std::isfinite(vertex.tex_coord.y);
}

// One clip line: the coordinate `axis` of a kept corner lies on the side of `edge` given by
// `side` (+1: at least edge, -1: at most edge).
struct ClipLine {
    float SDL_FPoint::*axis;
    float edge;
    double side;
    double Distance(const SDL_Vertex& v) const {
        return side * (static_cast<double>(v.position.*axis) - edge);
    }
};

// Where the edge from the kept corner `in` to the dropped corner `out` crosses the line.
// Measured from the kept corner, the step stays precise when the dropped one lies very far away
// (measured from there, it would round to the whole edge), and the crossing is put exactly on
// the line, so a rectangle far larger than the output still clips to the output's edges.
SDL_Vertex Crossing(const SDL_Vertex& in, const SDL_Vertex& out, const ClipLine& line) {
    const double inDistance = line.Distance(in);
    SDL_Vertex crossing = Blend(in, out, in, inDistance / (inDistance - line.Distance(out)), 0.0);
    crossing.position.*line.axis = line.edge;
    return crossing;
}

// One step of Sutherland-Hodgman: the part of the polygon on the kept side of the line.
Polygon ClipBy(const Polygon& polygon, const ClipLine& line) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const SDL_Vertex& from = polygon.corners[i];
        const SDL_Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const bool fromKept = line.Distance(from) >= 0.0;
        if (fromKept)
            kept.Add(from);
        if (fromKept != (line.Distance(to) >= 0.0))
            kept.Add(fromKept ? Crossing(from, to, line) : Crossing(to, from, line));
    }
    return kept;
}

// A slanted edge between two corners far outside the output crosses it only approximately; the
// corners are held within the bounds so that SDL never sees a coordinate far outside them.
void HoldWithin(Polygon& polygon, const SDL_FRect& bounds) {
    for (std::size_t i = 0; i < polygon.count; ++i) {
        SDL_FPoint& position = polygon.corners[i].position;
        position.x = std::clamp(position.x, bounds.x, bounds.x + bounds.w);
        position.y = std::clamp(position.y, bounds.y, bounds.y + bounds.h);
    }
}

float Extent(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const auto span = [](float x, float y, float z) {
        return std::max({x, y, z}) - std::min({x, y, z});
    };
    return std::max(span(a.position.x, b.position.x, c.position.x),
                    span(a.position.y, b.position.y, c.position.y));
}

} // namespace

SdlTriangleSplitter::SdlTriangleSplitter(int outputWidth, int outputHeight)
    // One pixel of margin keeps the clipped edges themselves out of sight.
    : m_Bounds{-1.0f, -1.0f, static_cast<float>(outputWidth) + 2.0f,
               static_cast<float>(outputHeight) + 2.0f} {}

void SdlTriangleSplitter::Append(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                 std::vector<SDL_Vertex>& out) const {
    if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c))
        return;
    Polygon polygon;
    polygon.Add(a);
    polygon.Add(b);
    polygon.Add(c);
    const ClipLine lines[] = {{&SDL_FPoint::x, m_Bounds.x, 1.0},
                              {&SDL_FPoint::x, m_Bounds.x + m_Bounds.w, -1.0},
                              {&SDL_FPoint::y, m_Bounds.y, 1.0},
                              {&SDL_FPoint::y, m_Bounds.y + m_Bounds.h, -1.0}};
    for (const ClipLine& line : lines)
        polygon = ClipBy(polygon, line);
    HoldWithin(polygon, m_Bounds);
    for (std::size_t i = 1; i + 1 < polygon.count; ++i)
        AppendPieces(polygon.corners[0], polygon.corners[i], polygon.corners[i + 1], out);
}

// A regular grid of n x n pieces over the triangle's barycentric coordinates: corner a plus i
// steps towards b and j steps towards c.
void SdlTriangleSplitter::AppendPieces(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                       std::vector<SDL_Vertex>& out) const {
    const float extent = Extent(a, b, c);
    const int n = std::clamp(static_cast<int>(std::ceil(extent / MaxExtent)), 1, MaxPiecesPerEdge);
    if (n == 1) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const auto at = [&](int i, int j) {
        return Blend(a, b, c, static_cast<double>(i) / n, static_cast<double>(j) / n);
    };
    out.reserve(out.size() + static_cast<std::size_t>(n) * static_cast<std::size_t>(n) * 3);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i + j < n; ++i) {
            out.insert(out.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
            if (i + j + 1 < n)
                out.insert(out.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
        }
}

} // namespace Engine
