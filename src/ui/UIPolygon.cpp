/*
 * Builds a filled polygon or an outline out of quads, one step of angle at a time. DrawPolygon
 * only stores values; Update derives the size and limits the thickness, and OnPopulateMesh reads
 * both, so a mesh built before the first Update has a radius of zero. PrepareDistances must run
 * before the corner loop, which reads one entry more than there are sides.
 */
#include "ui/UIPolygon.h"

#include <algorithm>
#include <cmath>

namespace Corvane::UI {

namespace {

// pi / 180 as the 32-bit float every angle of the mesh is multiplied by.
constexpr float DegreesToRadians = 0.017453292f;

// In the order of the points of each quad: the outer edge takes v 1, the inner edge or centre v 0.
constexpr std::array<Engine::Vector2, 4> QuadUvs{{{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}};

} // namespace

void UIPolygon::SetTexture(std::shared_ptr<Engine::Texture2D> texture) {
    if (m_Texture == texture)
        return;
    m_Texture = std::move(texture);
    SetVerticesDirty();
    SetMaterialDirty();
}

std::shared_ptr<Engine::Texture2D> UIPolygon::MainTexture() const {
    return m_Texture ? m_Texture : Engine::Texture2D::White();
}

void UIPolygon::DrawPolygon(int newSides) {
    m_Sides = newSides;
    auto distances =
        std::make_shared<std::vector<float>>(static_cast<std::size_t>(std::max(newSides, 0)), 1.0f);
    // A placeholder for the closing entry, which PrepareDistances overwrites with the factor of
    // corner 0.
    distances->push_back(0.0f);
    m_VerticesDistances = std::move(distances);
    m_Rotation = 0.0f;
}

void UIPolygon::DrawPolygon(int newSides, Distances distances) {
    DrawPolygon(newSides, std::move(distances), 0.0f);
}

void UIPolygon::DrawPolygon(int newSides, Distances distances, float newRotation) {
    m_Sides = newSides;
    m_VerticesDistances = std::move(distances);
    m_Rotation = newRotation;
}

std::array<Engine::UIVertex, 4> UIPolygon::SetVbo(std::span<const Engine::Vector2> vertices,
                                                  std::span<const Engine::Vector2> uvs) const {
    Engine::UIVertex zero;
    zero.normal = {};
    zero.tangent = {};
    zero.color = {0, 0, 0, 0};
    std::array<Engine::UIVertex, 4> quad;
    quad.fill(zero);
    const Engine::Color32 color = GetColor().ToColor32();
    // The shortest of the three bounds the loop, so spans of unequal length are not read past
    // their end.
    const std::size_t count = std::min({vertices.size(), uvs.size(), quad.size()});
    for (std::size_t k = 0; k < count; ++k) {
        Engine::UIVertex vertex = Engine::UIVertex::Default();
        vertex.position = {vertices[k].x, vertices[k].y, 0.0f};
        vertex.color = color;
        vertex.uv0 = uvs[k];
        quad[k] = vertex;
    }
    return quad;
}

void UIPolygon::Update() {
    const Engine::Vector2 rect = GetRectTransform().Size();
    m_Size = rect.x > rect.y ? rect.y : rect.x;
    // A rect of 100 by 60 gives size 60 and at most 30 of thickness.
    const float most = m_Size * 0.5f;
    if (m_Thickness < 0.0f)
        m_Thickness = 0.0f;
    else if (m_Thickness > most)
        m_Thickness = most;
}

void UIPolygon::PrepareDistances() {
    // Needs a side count of at least 0, which the range check in OnPopulateMesh ensures; with -1
    // the array would be empty and the accesses below invalid.
    const auto count = static_cast<std::size_t>(m_Sides) + 1;
    if (!m_VerticesDistances || m_VerticesDistances->size() != count) {
        auto replaced = std::make_shared<std::vector<float>>(count, 0.0f);
        std::fill(replaced->begin(), replaced->end() - 1, 1.0f);
        m_VerticesDistances = std::move(replaced);
    }
    std::vector<float>& distances = *m_VerticesDistances;
    // Writes into the shared array, so whoever else holds it sees the last entry change.
    distances[static_cast<std::size_t>(m_Sides)] = distances[0];
}

void UIPolygon::OnPopulateMesh(Engine::VertexHelper& vertexHelper) {
    vertexHelper.Clear();
    if (m_Sides < MinSides || m_Sides > MaxSides)
        return;
    Engine::Vector2 previousOuter;
    Engine::Vector2 previousInner;
    PrepareDistances();
    const std::vector<float>& distances = *m_VerticesDistances;
    const float step = 360.0f / static_cast<float>(m_Sides);
    const float pivotX = GetRectTransform().Pivot().x;
    // Runs one pass beyond the last corner: pass m_Sides returns to the direction of corner 0 and
    // closes the shape.
    for (int i = 0; i <= m_Sides; ++i) {
        const float distance = distances[static_cast<std::size_t>(i)];
        // The minus sign turns each corner half a turn: corner 0 of rotation 0 is on the left.
        const float outer = -(pivotX * m_Size * distance);
        // With pivot 0.5, size 100, thickness 5 and factor 1, outer is -50 and inner -45: adding
        // the thickness moves towards the pivot.
        const float inner = m_Thickness - pivotX * m_Size * distance;
        const float angle = (step * static_cast<float>(i) + m_Rotation) * DegreesToRadians;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        const Engine::Vector2 a = previousOuter;
        const Engine::Vector2 b{outer * c, outer * s};
        const Engine::Vector2 innerPoint = m_Fill ? Engine::Vector2{} : Engine::Vector2{inner * c, inner * s};
        const Engine::Vector2 d = m_Fill ? Engine::Vector2{} : previousInner;
        previousOuter = b;
        previousInner = innerPoint;
        const std::array<Engine::Vector2, 4> points{a, b, innerPoint, d};
        vertexHelper.AddUIVertexQuad(SetVbo(points, QuadUvs));
    }
}

} // namespace Corvane::UI
