/*
 * Draws a sprite, or a white texture when there is none, as a single quad or as nine slices whose
 * borders are not stretched with the rect. Hit tests take the opposite path: a screen point is
 * mapped back through the same geometry to a texture pixel, whose alpha decides. DrawingRect and
 * AdjustedBorder serve both paths, so a change to either must suit drawing and hit tests alike.
 */
#include "platform/ui/widgets/Image.h"

#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/AssignIfChanged.h"

#include <algorithm>

namespace Engine {

namespace {

void AddQuad(VertexHelper& helper, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin,
             Vector2 uvMax) {
    // Vertices run lower left, upper left, upper right, lower right; the two triangles share the
    // diagonal from posMin to posMax.
    const int start = helper.CurrentVertCount();
    helper.AddVert({posMin.x, posMin.y, 0.0f}, color, {uvMin.x, uvMin.y});
    helper.AddVert({posMin.x, posMax.y, 0.0f}, color, {uvMin.x, uvMax.y});
    helper.AddVert({posMax.x, posMax.y, 0.0f}, color, {uvMax.x, uvMax.y});
    helper.AddVert({posMax.x, posMin.y, 0.0f}, color, {uvMax.x, uvMin.y});
    helper.AddTriangle(start, start + 1, start + 2);
    helper.AddTriangle(start + 2, start + 3, start);
}

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
// Borders are stored left, bottom, right, top, so the start border of an axis is at `axis` and its
// end border at `axis + 2`.
float& Axis(Vector4& v, int index) {
    return index == 0 ? v.x : index == 1 ? v.y : index == 2 ? v.z : v.w;
}
float Axis(const Vector4& v, int index) {
    return index == 0 ? v.x : index == 1 ? v.y : index == 2 ? v.z : v.w;
}

bool HasBorder(const Vector4& border) {
    return border.x != 0.0f || border.y != 0.0f || border.z != 0.0f || border.w != 0.0f;
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (AssignIfChanged(m_Sprite, std::move(sprite))) {
        KeepAlphaForHitTests();
        SetAllDirty();
    }
}

void Image::SetAlphaHitTestMinimumThreshold(float threshold) {
    // The threshold concerns hit tests only, so nothing is marked dirty.
    m_AlphaHitTestMinimumThreshold = threshold;
    KeepAlphaForHitTests();
}

// Runs from both the sprite and the threshold setter, so the two may be set in either order. The
// texture is asked to keep its alpha only when a hit test would read it.
void Image::KeepAlphaForHitTests() {
    if (m_AlphaHitTestMinimumThreshold > 0.0f && m_Sprite && m_Sprite->Texture())
        m_Sprite->Texture()->KeepAlpha();
}

void Image::SetType(Type type) {
    if (AssignIfChanged(m_Type, type))
        SetAllDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    if (AssignIfChanged(m_PreserveAspect, preserve))
        SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    if (AssignIfChanged(m_FillCenter, fill))
        SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // Borders and preferred sizes are divided by this value, so it must stay above zero. Clamping
    // before the comparison means that 0 followed by -5 is no change, as both become 0.01.
    multiplier = std::max(0.01f, multiplier);
    if (AssignIfChanged(m_PixelsPerUnitMultiplier, multiplier))
        SetAllDirty();
}

void Image::SetNativeSize() {
    if (!m_Sprite)
        return;
    RectTransform& rect = GetRectTransform();
    // With both anchors at one point the parent's size no longer counts, and the size delta is the
    // size itself.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(m_Sprite->GetRect().Size());
    SetAllDirty();
}

std::shared_ptr<Texture2D> Image::MainTexture() const {
    if (m_Sprite && m_Sprite->Texture())
        return m_Sprite->Texture();
    return Texture2D::White();
}

Rect Image::DrawingRect() const {
    Rect rect = GetRectTransform().GetRect();
    if (!m_PreserveAspect || !m_Sprite || m_Type != Type::Simple)
        return rect;
    const Vector2 spriteSize = m_Sprite->GetRect().Size();
    // Keeps the divisions below from meeting a zero; a rect or sprite without area leaves the rect
    // as it is.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    const Vector2 pivot = GetRectTransform().Pivot();
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.width / rect.height;
    // The sprite is relatively wider than the rect, so the width stays and the height shrinks. A
    // 200 by 100 sprite in a 100 by 100 rect gets height 50, and a pivot y of 0.5 moves it up by
    // 25, to the middle.
    if (spriteRatio > rectRatio) {
        const float oldHeight = rect.height;
        rect.height = rect.width / spriteRatio;
        rect.y += (oldHeight - rect.height) * pivot.y;
    } else {
        const float oldWidth = rect.width;
        rect.width = rect.height * spriteRatio;
        rect.x += (oldWidth - rect.width) * pivot.x;
    }
    return rect;
}

Vector4 Image::AdjustedBorder(const Rect& rect) const {
    Vector4 border = m_Sprite ? m_Sprite->Border() : Vector4{};
    // A higher multiplier gives thinner borders: 20 at a multiplier of 2 is drawn 10 wide.
    border = {border.x / m_PixelsPerUnitMultiplier, border.y / m_PixelsPerUnitMultiplier,
              border.z / m_PixelsPerUnitMultiplier, border.w / m_PixelsPerUnitMultiplier};
    const Vector2 size = rect.Size();
    for (int axis = 0; axis < 2; ++axis) {
        const float combined = Axis(border, axis) + Axis(border, axis + 2);
        // Borders that do not fit shrink in proportion until they just meet. Two borders of 30 in
        // a width of 40 have a ratio of 40 / 60 and become 20 each; a negative size counts as 0
        // and leaves no border.
        if (combined > 0.0f && Axis(size, axis) < combined) {
            const float ratio = std::max(0.0f, Axis(size, axis)) / combined;
            Axis(border, axis) *= ratio;
            Axis(border, axis + 2) *= ratio;
        }
    }
    return border;
}

void Image::OnPopulateMesh(VertexHelper& vertexHelper) {
    vertexHelper.Clear();
    // A sliced image whose sprite has no border has nothing to slice and is drawn as one quad.
    // MapToTexturePixel makes the same choice, and the two must agree.
    if (m_Type == Type::Sliced && m_Sprite && HasBorder(m_Sprite->Border()))
        GenerateSliced(vertexHelper);
    else
        GenerateSimple(vertexHelper);
}

void Image::GenerateSimple(VertexHelper& vertexHelper) const {
    const Rect rect = DrawingRect();
    const Vector4 uv = m_Sprite ? m_Sprite->OuterUV() : Vector4{0.0f, 0.0f, 1.0f, 1.0f};
    AddQuad(vertexHelper, rect.Min(), rect.Max(), GetColor().ToColor32(), {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::GenerateSliced(VertexHelper& vertexHelper) const {
    const Rect rect = GetRectTransform().GetRect();
    const Vector4 outer = m_Sprite->OuterUV();
    const Vector4 inner = m_Sprite->InnerUV();
    const Vector4 border = AdjustedBorder(rect);
    // Entry i holds the i-th cut on both axes, from the lower left to the upper right. Taking x
    // from one entry and y from another gives the 16 corners of the 3 by 3 cells, and `uvs` pairs
    // up the same way.
    const Vector2 positions[4] = {rect.Min(),
                                  {rect.x + border.x, rect.y + border.y},
                                  {rect.x + rect.width - border.z, rect.y + rect.height - border.w},
                                  rect.Max()};
    const Vector2 uvs[4] = {{outer.x, outer.y}, {inner.x, inner.y}, {inner.z, inner.w}, {outer.z, outer.w}};
    const Color32 color = GetColor().ToColor32();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            // Skips the middle cell alone, which leaves a frame.
            if (!m_FillCenter && x == 1 && y == 1)
                continue;
            AddQuad(vertexHelper, {positions[x].x, positions[y].y}, {positions[x + 1].x, positions[y + 1].y},
                    color, {uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y});
        }
}

// Finds the texture pixel drawn at a local point, or returns false when the point is outside the
// drawn rect; `pixel` is then left untouched. The sprite must be set, which IsRaycastLocationValid
// checks before the call.
bool Image::MapToTexturePixel(Vector2 local, Vector2& pixel) const {
    const Rect spriteRect = m_Sprite->GetRect();
    const Vector2 spriteSize = spriteRect.Size();
    const bool sliced = m_Type == Type::Sliced && HasBorder(m_Sprite->Border());
    const Rect rect = sliced ? GetRectTransform().GetRect() : DrawingRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        return false;
    // A point on an edge comes back from the screen through the inverse transform a rounding
    // error off it, inside or out depending on where the picture stands (a page sliding in): it
    // counts as on the edge, so that an apex or a rim hits alike wherever the picture is.
    const Rect tolerated{rect.x - EdgeTolerance, rect.y - EdgeTolerance, rect.width + 2 * EdgeTolerance,
                         rect.height + 2 * EdgeTolerance};
    if (!tolerated.Contains(local))
        return false;
    // Brings a point within the tolerance back onto the rect, so the offset lies between 0 and the
    // size.
    local = {std::clamp(local.x, rect.x, rect.Max().x), std::clamp(local.y, rect.y, rect.Max().y)};
    Vector2 offset = local - rect.Min();
    if (!sliced) {
        // For a sprite 64 wide at x 10 in its texture, drawn 128 wide, an offset of 32 gives pixel
        // 10 + 32 * 64 / 128 = 26.
        pixel = {spriteRect.x + offset.x * spriteSize.x / rect.width,
                 spriteRect.y + offset.y * spriteSize.y / rect.height};
        return true;
    }
    const Vector4 border = m_Sprite->Border();
    const Vector4 adjusted = AdjustedBorder(rect);
    const Vector2 size = rect.Size();
    float mapped[2] = {offset.x, offset.y};
    // Undoes the slicing on each axis separately. Take a sprite 60 wide with borders of 10, drawn
    // 200 wide at multiplier 1: offset 5 lies in the start border and stays 5, offset 195 is 5
    // from the end and gives 55, and offset 100 is halfway through the middle and gives 30.
    for (int axis = 0; axis < 2; ++axis) {
        const float value = mapped[axis];
        const float length = Axis(size, axis);
        const float startBorder = Axis(adjusted, axis);
        const float endBorder = Axis(adjusted, axis + 2);
        if (value <= startBorder) {
            // The test guards the division: without a start border only an offset of 0 gets here.
            mapped[axis] = startBorder > 0.0f ? value / startBorder * Axis(border, axis) : 0.0f;
        } else if (length - value <= endBorder) {
            const float fromEnd = length - value;
            mapped[axis] = Axis(spriteSize, axis) -
                           (endBorder > 0.0f ? fromEnd / endBorder * Axis(border, axis + 2) : 0.0f);
        } else {
            const float t = Mathf::InverseLerp(startBorder, length - endBorder, value);
            mapped[axis] =
                Mathf::Lerp(Axis(border, axis), Axis(spriteSize, axis) - Axis(border, axis + 2), t);
        }
    }
    pixel = {spriteRect.x + mapped[0], spriteRect.y + mapped[1]};
    return true;
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) const {
    // A threshold of 0 or less turns the alpha test off, so the picture's transparent parts take
    // hits as well.
    if (m_AlphaHitTestMinimumThreshold <= 0.0f)
        return true;
    // No alpha exceeds 1, so such a threshold refuses every point, even without a sprite.
    if (m_AlphaHitTestMinimumThreshold > 1.0f)
        return false;
    // Without a texture there is no alpha to compare, and the point is accepted.
    if (!m_Sprite || !m_Sprite->Texture())
        return true;
    const Texture2D& texture = *m_Sprite->Texture();
    if (texture.Width() <= 0 || texture.Height() <= 0)
        return false;
    const Vector3 local = GetRectTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
    Vector2 pixel;
    if (!MapToTexturePixel(local.XY(), pixel))
        return false;
    // Divides by the size of the whole texture, not the sprite's, because the pixel already
    // includes the sprite's offset within it.
    const Vector2 uv{pixel.x / static_cast<float>(texture.Width()),
                     pixel.y / static_cast<float>(texture.Height())};
    return texture.GetAlphaBilinear(uv) >= m_AlphaHitTestMinimumThreshold;
}

float Image::PreferredWidth() const {
    if (!m_Sprite)
        return 0.0f;
    // The middle of a sliced image can shrink to nothing, so only the borders ask for room: 12 and
    // 12 at a multiplier of 2 prefer a width of 12.
    if (m_Type == Type::Sliced)
        return (m_Sprite->Border().x + m_Sprite->Border().z) / m_PixelsPerUnitMultiplier;
    return m_Sprite->GetRect().width;
}

float Image::PreferredHeight() const {
    if (!m_Sprite)
        return 0.0f;
    // Bottom and top borders, scaled as in PreferredWidth; without them a sliced sprite prefers a
    // height of 0.
    if (m_Type == Type::Sliced)
        return (m_Sprite->Border().y + m_Sprite->Border().w) / m_PixelsPerUnitMultiplier;
    return m_Sprite->GetRect().height;
}

} // namespace Engine
