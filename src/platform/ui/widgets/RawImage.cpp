/*
 * Draws a texture as one quad over the whole rect, with the UV rect choosing the part that is
 * sampled. The setters mark dirty only on a real change, and OnPopulateMesh reads the stored
 * values when the mesh is rebuilt.
 */
#include "platform/ui/widgets/RawImage.h"

#include "platform/ui/drawing/AssignIfChanged.h"
namespace Engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    if (!AssignIfChanged(m_Texture, std::move(texture)))
        return;
    SetVerticesDirty();
    SetMaterialDirty();
}

// The UV rect goes only into the vertices, so the material stays untouched.
void RawImage::SetUvRect(Rect uvRect) {
    if (AssignIfChanged(m_UvRect, uvRect))
        SetVerticesDirty();
}

std::shared_ptr<Texture2D> RawImage::MainTexture() const {
    return m_Texture ? m_Texture : Texture2D::White();
}

void RawImage::OnPopulateMesh(VertexHelper& vertexHelper) {
    const Rect rect = GetRectTransform().GetRect();
    const Color32 color = GetColor().ToColor32();
    const Vector2 uvMin = m_UvRect.Min();
    const Vector2 uvMax = m_UvRect.Max();
    // The triangles below use fixed indices 0 to 3, which are right only in an emptied helper.
    vertexHelper.Clear();
    vertexHelper.AddVert({rect.x, rect.y, 0.0f}, color, {uvMin.x, uvMin.y});
    vertexHelper.AddVert({rect.x, rect.y + rect.height, 0.0f}, color, {uvMin.x, uvMax.y});
    vertexHelper.AddVert({rect.x + rect.width, rect.y + rect.height, 0.0f}, color, {uvMax.x, uvMax.y});
    vertexHelper.AddVert({rect.x + rect.width, rect.y, 0.0f}, color, {uvMax.x, uvMin.y});
    vertexHelper.AddTriangle(0, 1, 2);
    vertexHelper.AddTriangle(2, 3, 0);
}

} // namespace Engine
