#pragma once

#include "platform/core/Color32.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/drawing/UIVertex.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

// The mesh builder a graphic fills in Graphic::OnPopulateMesh: vertices in the graphic's local
// space (origin at its RectTransform's pivot, canvas units) and triangles as vertex indices.
// The UI system owns one and reuses its storage, so steady rebuilds allocate nothing.
class VertexHelper {
public:
    void Clear() {
        m_Vertices.clear();
        m_Indices.clear();
    }

    int CurrentVertCount() const { return static_cast<int>(m_Vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(m_Indices.size()); }

    void AddVert(const UIVertex& vertex) { m_Vertices.push_back(vertex); }
    // A default vertex (normal (0,0,-1), tangent (1,0,0,-1)) with this position, colour and uv0.
    void AddVert(Vector3 position, Color32 color, Vector2 uv0) {
        UIVertex vertex;
        vertex.position = position;
        vertex.color = color;
        vertex.uv0 = uv0;
        m_Vertices.push_back(vertex);
    }
    void AddTriangle(int index0, int index1, int index2) {
        m_Indices.push_back(static_cast<std::uint32_t>(index0));
        m_Indices.push_back(static_cast<std::uint32_t>(index1));
        m_Indices.push_back(static_cast<std::uint32_t>(index2));
    }
    // Adds the four vertices (usually bottom-left, top-left, top-right, bottom-right) and the
    // triangles (0, 1, 2) and (2, 3, 0) over them.
    void AddUIVertexQuad(const UIVertex (&quad)[4]) { AddQuad(quad[0], quad[1], quad[2], quad[3]); }
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad) { AddQuad(quad[0], quad[1], quad[2], quad[3]); }

    // Reads and rewrites a vertex already added (index 0 .. CurrentVertCount() - 1).
    void PopulateUIVertex(UIVertex& vertex, int index) const {
        vertex = m_Vertices.at(static_cast<std::size_t>(index));
    }
    void SetUIVertex(const UIVertex& vertex, int index) {
        m_Vertices.at(static_cast<std::size_t>(index)) = vertex;
    }

    const std::vector<UIVertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    // Copies the mesh out, reusing the storage of the destination vectors.
    void FillMesh(std::vector<UIVertex>& vertices, std::vector<std::uint32_t>& indices) const {
        vertices.assign(m_Vertices.begin(), m_Vertices.end());
        indices.assign(m_Indices.begin(), m_Indices.end());
    }

private:
    void AddQuad(const UIVertex& v0, const UIVertex& v1, const UIVertex& v2, const UIVertex& v3) {
        const int start = CurrentVertCount();
        m_Vertices.push_back(v0);
        m_Vertices.push_back(v1);
        m_Vertices.push_back(v2);
        m_Vertices.push_back(v3);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }

    std::vector<UIVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

} // namespace Engine
