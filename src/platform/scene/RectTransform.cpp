/*
 * Computes UI rectangles from anchors, pivot, size delta and anchored position. Nothing is cached:
 * each query climbs the chain of parent rectangles, so a change to a parent shows in the next
 * query. Local position is derived as well, and setting it rewrites the anchored position.
 */
#include "platform/scene/RectTransform.h"

namespace Engine {

void RectTransform::Stretch(Vector2 anchorMin, Vector2 anchorMax, Vector2 insetMin, Vector2 insetMax) {
    m_AnchorMin = anchorMin;
    m_AnchorMax = anchorMax;
    // offsetMin = insetMin and offsetMax = -insetMax, expressed as size delta and anchored position.
    m_SizeDelta = {-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)};
    // Uses the current pivot, so set that first. With pivot 0.5 and horizontal insets 10 and 30,
    // the size delta is -40 and the position 10 - 0.5 * 40 = -10. In a centred parent 200 wide,
    // anchored 0 to 1, the rectangle runs from -90 to 70.
    m_AnchoredPosition = {insetMin.x - m_Pivot.x * (insetMin.x + insetMax.x),
                          insetMin.y - m_Pivot.y * (insetMin.y + insetMax.y)};
}

void RectTransform::Place(Vector2 anchor, Vector2 pivot, Vector2 size, Vector2 offset) {
    m_AnchorMin = anchor;
    m_AnchorMax = anchor;
    m_Pivot = pivot;
    m_SizeDelta = size;
    m_AnchoredPosition = offset;
}

Vector2 RectTransform::ParentSize() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    // Without a RectTransform as parent the size is zero, which leaves the size delta alone to set
    // the rectangle's size.
    return parent ? parent->GetRect().Size() : Vector2{};
}

// M + lerp(anchorMin, anchorMax, pivot) * P: where the pivot sits when anchoredPosition is 0.
Vector2 RectTransform::AnchorReference() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    if (!parent)
        return {};
    const Vector2 parentSize = parent->GetRect().Size();
    const Vector2 parentMin = Vector2::Scale(-parent->Pivot(), parentSize);
    return parentMin + Vector2::Scale(Vector2::Lerp(m_AnchorMin, m_AnchorMax, m_Pivot), parentSize);
}

Rect RectTransform::GetRect() const {
    // For example, anchors 0 and 0.5 in a parent 400 wide with a size delta of -20 give 200 - 20 =
    // 180.
    const Vector2 size = Vector2::Scale(m_AnchorMax - m_AnchorMin, ParentSize()) + m_SizeDelta;
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect rect = GetRect();
    return {TransformPoint({rect.x, rect.y, 0.0f}), TransformPoint({rect.x, rect.y + rect.height, 0.0f}),
            TransformPoint({rect.x + rect.width, rect.y + rect.height, 0.0f}),
            TransformPoint({rect.x + rect.width, rect.y, 0.0f})};
}

Rect RectTransform::WorldRect() const {
    const auto corners = GetWorldCorners();
    // Relies on the corner order: 0 is bottom-left and 2 is top-right.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Vector3 RectTransform::LocalPosition() const {
    const Vector2 position = AnchorReference() + m_AnchoredPosition;
    return {position.x, position.y, m_LocalZ};
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    // The inverse of LocalPosition. The result holds for the present anchors, pivot and parent;
    // changing them later moves the object.
    m_AnchoredPosition = position.XY() - AnchorReference();
    m_LocalZ = position.z;
}

} // namespace Engine
