#pragma once

#include "platform/ui/drawing/Graphic.h"
#include "platform/ui/drawing/ILayoutElement.h"
#include "platform/ui/drawing/Sprite.h"

#include <memory>

namespace Engine {

// Draws a sprite (or, without one, a plain quad of its colour) over its rect.
// Simple: the whole sprite stretched over the rect; with PreserveAspect the sprite keeps its
// aspect ratio, fitted inside the rect and placed by the RectTransform's pivot.
// Sliced (9-slicing, for rounded buttons and cards): the sprite's border edges keep their size
// (border pixels / PixelsPerUnitMultiplier canvas units, shrunk in proportion when the rect is too
// small for them), the edges stretch along one axis and the centre along both (FillCenter false
// leaves the centre out).
// Hit test: with AlphaHitTestMinimumThreshold > 0 a point counts only where the sprite's texture
// alpha (bilinear, at the sprite pixel the point maps to) reaches the threshold; an image without
// a sprite counts everywhere. Such an image asks its sprite's texture to keep its alpha on the CPU,
// so that a hit test never waits for a decode.
// As a layout element it prefers the sprite's size (Sliced: its border sizes).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced };

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    // Marks all dirty when the sprite changes.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return m_Type; }
    void SetType(Type type);
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve);
    bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool fill);
    float PixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);
    float AlphaHitTestMinimumThreshold() const { return m_AlphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold);

    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    std::shared_ptr<Texture2D> MainTexture() const override;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    // The part of the rect a Simple image draws into (local space): the whole rect, or the
    // aspect-fitted part with PreserveAspect.
    Rect DrawingRect() const;

protected:
    void OnPopulateMesh(VertexHelper& vertexHelper) override;

private:
    void KeepAlphaForHitTests();
    void GenerateSimple(VertexHelper& vertexHelper) const;
    void GenerateSliced(VertexHelper& vertexHelper) const;
    // Border in canvas units, shrunk to fit the rect.
    Vector4 AdjustedBorder(const Rect& rect) const;
    // The sprite pixel (x, y within the texture) under a local point; false when outside.
    bool MapToTexturePixel(Vector2 local, Vector2& pixel) const;
    // How far outside its rect, in canvas units, a point still counts as on the edge: a
    // thousandth of a reference pixel, far above a transform's rounding and far below a miss.
    static constexpr float EdgeTolerance = 1e-3f;

    std::shared_ptr<Sprite> m_Sprite;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    float m_PixelsPerUnitMultiplier = 1.0f;
    float m_AlphaHitTestMinimumThreshold = 0.0f;
};

} // namespace Engine
