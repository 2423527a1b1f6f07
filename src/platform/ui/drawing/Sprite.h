#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector4.h"
#include "platform/ui/drawing/Texture2D.h"

#include <memory>
#include <string>

namespace Engine {

// A region of a texture to draw with an Image. Rect and border are in texture pixels (origin at
// the texture's bottom-left, y up); the pivot is a fraction of the rect. The border (x left,
// y bottom, z right, w top) marks the edges that a Sliced image keeps unstretched (9-slicing).
// One canvas unit draws one sprite pixel at the Image's pixels-per-unit multiplier of 1.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, Vector4 border = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Vector4 border = {});

    const std::shared_ptr<Texture2D>& Texture() const { return m_Texture; }
    Rect GetRect() const { return m_Rect; }
    Vector2 Pivot() const { return m_Pivot; }
    Vector4 Border() const { return m_Border; }
    void SetBorder(Vector4 border) { m_Border = border; }
    // What the picture is called where it was loaded from; empty when it has no name.
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // Texture coordinates of the rect (x, y min; z, w max) and of the rect inside the border.
    Vector4 OuterUV() const;
    Vector4 InnerUV() const;

private:
    std::shared_ptr<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector4 m_Border;
    std::string m_Name;
};

} // namespace Engine
