#pragma once

#include "platform/core/Vector2.h"
#include "platform/ui/drawing/Graphic.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace Corvane::UI {

// A regular polygon whose corners are each pulled towards the pivot by a factor of the radius,
// drawn filled or as an outline band `thickness` wide.
//
// The radius of a factor-1 corner is pivot.x times the shorter side of the rect, and corner i
// lies in the direction 360 / sides * i + rotation + 180 degrees (counter-clockwise, y up), so
// with rotation 0 corner 0 is on the left of the pivot. The mesh holds sides + 1 quads; quad 0
// has no area and quad i joins corner i - 1 to corner i.
//
// VerticesDistances is shared, not copied: DrawPolygon keeps the caller's array itself, and a
// mesh build that finds it of the wrong length (anything but sides + 1 entries) replaces it with a
// new one, after which writes through an older pointer no longer reach the drawing. Writers of
// entries mark the graphic dirty themselves; nothing here clamps the factors.
class UIPolygon : public Engine::MaskableGraphic {
public:
    using Distances = std::shared_ptr<std::vector<float>>;

    // The drawn area is empty for a side count outside this range.
    static constexpr int MinSides = 3;
    static constexpr int MaxSides = 360;

    bool fill() const { return m_Fill; }
    void SetFill(bool fill) { m_Fill = fill; }
    float thickness() const { return m_Thickness; }
    void SetThickness(float thickness) { m_Thickness = thickness; }
    int sides() const { return m_Sides; }
    void SetSides(int sides) { m_Sides = sides; }
    float rotation() const { return m_Rotation; }
    void SetRotation(float rotation) { m_Rotation = rotation; }
    const Distances& VerticesDistances() const { return m_VerticesDistances; }
    void SetVerticesDistances(Distances distances) { m_VerticesDistances = std::move(distances); }
    // The shorter side of the rect as of the last frame step; 0 before the first.
    float size() const { return m_Size; }

    // The authored texture, none by default.
    const std::shared_ptr<Engine::Texture2D>& texture() const { return m_Texture; }
    // Storing a different texture marks the vertices, then the material dirty; the same one, nothing.
    void SetTexture(std::shared_ptr<Engine::Texture2D> texture);
    // The authored texture, or the engine's white one, so that an untextured polygon is a flat
    // area of its colour.
    std::shared_ptr<Engine::Texture2D> MainTexture() const override;

    // None of the three marks anything dirty: the shape shows at the next rebuild.
    // `newSides` corners, all at factor 1 (a fresh array of newSides + 1 entries, the last 0), rotation 0.
    void DrawPolygon(int newSides);
    // Keeps `distances` itself as VerticesDistances; rotation 0 unless given.
    void DrawPolygon(int newSides, Distances distances);
    void DrawPolygon(int newSides, Distances distances, float newRotation);

    // Up to four default vertices at the points, in the graphic's colour, with the given first
    // texture coordinates; slots beyond the points stay all-zero vertices.
    std::array<Engine::UIVertex, 4> SetVbo(std::span<const Engine::Vector2> vertices,
                                           std::span<const Engine::Vector2> uvs) const;

protected:
    // The frame step: `size` becomes the shorter side and `thickness` is clamped to [0, size / 2]
    // for good (growing the rect again does not give the old thickness back).
    void Update() override;
    void OnPopulateMesh(Engine::VertexHelper& vertexHelper) override;

private:
    // Replaces an array of the wrong length and closes the outline on corner 0.
    void PrepareDistances();

    std::shared_ptr<Engine::Texture2D> m_Texture;
    bool m_Fill = true;
    float m_Thickness = 5.0f;
    int m_Sides = 3;
    float m_Rotation = 0.0f;
    Distances m_VerticesDistances = std::make_shared<std::vector<float>>(3, 0.0f);
    float m_Size = 0.0f;
};

} // namespace Corvane::UI
