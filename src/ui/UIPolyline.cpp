/*
 * Turns the stored fractions into one quad per segment and then one square per point, all in the
 * graphic's colour. The setters only store values and mark the vertices dirty; positions are
 * worked out from the current rect whenever the mesh is populated.
 */
#include "ui/UIPolyline.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/VertexHelper.h"

#include <cmath>

namespace Corvane::UI {

namespace {

// Corners must come in order round the outline, since the two triangles share the diagonal from
// the first to the third. Indices start at the current vertex count, so quads can be appended one
// after another.
void AddQuad(Engine::VertexHelper& vertexHelper, const Engine::Vector2 (&corners)[4], Engine::Color32 color) {
    const int first = vertexHelper.CurrentVertCount();
    for (const Engine::Vector2& corner : corners)
        vertexHelper.AddVert({corner.x, corner.y, 0.0f}, color, {0.0f, 0.0f});
    vertexHelper.AddTriangle(first, first + 1, first + 2);
    vertexHelper.AddTriangle(first + 2, first + 3, first);
}

} // namespace

void UIPolyline::SetPoints(std::vector<Engine::Vector2> points) {
    m_Points = std::move(points);
    SetVerticesDirty();
}

void UIPolyline::SetThickness(float thickness) {
    m_Thickness = thickness;
    SetVerticesDirty();
}

void UIPolyline::OnPopulateMesh(Engine::VertexHelper& vertexHelper) {
    vertexHelper.Clear();
    const Engine::Rect rect = GetRectTransform().GetRect();
    const Engine::Color32 color = GetColor().ToColor32();
    // With rect.x = -100 and width 200, a fraction of 0.25 lands at -50. Fractions are not
    // clamped, so values outside 0 to 1 fall outside the rect.
    const auto at = [&](Engine::Vector2 fraction) {
        return Engine::Vector2{rect.x + fraction.x * rect.width, rect.y + fraction.y * rect.height};
    };
    const float half = m_Thickness * 0.5f;
    // Starting at 1 pairs each point with the one before it; an empty list or a single point
    // yields no segment.
    for (std::size_t i = 1; i < m_Points.size(); ++i) {
        const Engine::Vector2 from = at(m_Points[i - 1]);
        const Engine::Vector2 to = at(m_Points[i]);
        // The offset is the direction turned a quarter turn and scaled to half the thickness: for
        // a step of (30, 40) and thickness 10, length is 50 and the offset (-4, 3).
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Two equal neighbours have no direction and would divide by zero; their dots are still
        // drawn.
        if (length <= 0.0f)
            continue;
        // The band's half width, across the segment.
        const Engine::Vector2 across{-dy / length * half, dx / length * half};
        AddQuad(vertexHelper,
                {{from.x - across.x, from.y - across.y},
                 {from.x + across.x, from.y + across.y},
                 {to.x + across.x, to.y + across.y},
                 {to.x - across.x, to.y - across.y}},
                color);
    }
    // Half the dot's side: thickness 6 gives 6.6, a square 13.2 wide.
    const float dot = half * DotScale;
    for (const Engine::Vector2& point : m_Points) {
        const Engine::Vector2 centre = at(point);
        AddQuad(vertexHelper,
                {{centre.x - dot, centre.y - dot},
                 {centre.x - dot, centre.y + dot},
                 {centre.x + dot, centre.y + dot},
                 {centre.x + dot, centre.y - dot}},
                color);
    }
}

} // namespace Corvane::UI
