#pragma once

#include "platform/core/Vector2.h"
#include "platform/ui/drawing/Graphic.h"

#include <vector>

namespace Corvane::UI {

// A line through points given as fractions of the rect (0, 0 its bottom-left, 1, 1 its top-right),
// drawn as a band `thickness` wide in the graphic's colour, with a square dot `thickness` times
// DotScale wide on every point. One point draws its dot alone; none draws nothing.
class UIPolyline : public Engine::MaskableGraphic {
public:
    static constexpr float DotScale = 2.2f;

    const std::vector<Engine::Vector2>& Points() const { return m_Points; }
    // Marks the vertices dirty.
    void SetPoints(std::vector<Engine::Vector2> points);
    float Thickness() const { return m_Thickness; }
    void SetThickness(float thickness);

protected:
    void OnPopulateMesh(Engine::VertexHelper& vertexHelper) override;

private:
    std::vector<Engine::Vector2> m_Points;
    float m_Thickness = 6.0f;
};

} // namespace Corvane::UI
