#pragma once

#include "platform/core/Rect.h"
#include "platform/ui/drawing/Graphic.h"

#include <memory>

namespace Engine {

// Draws a texture (a downloaded picture, say) stretched over its rect, sampling UvRect of it
// (in texture coordinates, the whole texture by default). No texture: a plain quad of its colour.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& Texture() const { return m_Texture; }
    // Marks the vertices and the material dirty when the texture changes.
    void SetTexture(std::shared_ptr<Texture2D> texture);
    Rect UvRect() const { return m_UvRect; }
    void SetUvRect(Rect uvRect);

    std::shared_ptr<Texture2D> MainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vertexHelper) override;

private:
    std::shared_ptr<Texture2D> m_Texture;
    Rect m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine
