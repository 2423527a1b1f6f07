#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Transform.h"

#include <array>

namespace Engine {

// The anchor model of UI rectangles. With the parent's rect size P and rect minimum
// M = -parentPivot * P: size = (anchorMax - anchorMin) * P + sizeDelta; local position =
// M + lerp(anchorMin, anchorMax, pivot) * P + anchoredPosition; own rect = (-pivot * size, size).
class RectTransform : public Transform {
public:
    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    Vector2 Pivot() const { return m_Pivot; }
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetAnchorMin(Vector2 value) { m_AnchorMin = value; }
    void SetAnchorMax(Vector2 value) { m_AnchorMax = value; }
    void SetAnchors(Vector2 min, Vector2 max) {
        m_AnchorMin = min;
        m_AnchorMax = max;
    }
    void SetPivot(Vector2 value) { m_Pivot = value; }
    void SetAnchoredPosition(Vector2 value) { m_AnchoredPosition = value; }
    void SetSizeDelta(Vector2 value) { m_SizeDelta = value; }

    // Stretches over the parent between the anchors with edge insets (left, bottom) and (right, top).
    void Stretch(Vector2 anchorMin, Vector2 anchorMax, Vector2 insetMin = {}, Vector2 insetMax = {});
    // Places a fixed-size rectangle at an anchor point of the parent, offset from it.
    void Place(Vector2 anchor, Vector2 pivot, Vector2 size, Vector2 offset = {});

    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Bottom-left, top-left, top-right, bottom-right, in world coordinates.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world-space rectangle (no rotation, so the corners span it exactly).
    Rect WorldRect() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(const Vector3& position) override;

private:
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.0f, 100.0f};
    float m_LocalZ = 0.0f;
};

} // namespace Engine
