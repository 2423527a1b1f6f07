#pragma once

namespace Engine {

// What a component tells the layout about the size it wants, per axis (canvas units). A negative
// value means "no opinion". LayoutUtility combines the enabled layout elements of one object:
// for each value the highest priority that has an opinion wins, taking the largest among those;
// preferred is at least min. LayoutElement has priority 1, everything else 0.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the layout sets sizes on that axis (a group measures its children).
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return 0.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

class RectTransform;

// Combined layout values of an object, as the layout groups read them (axis 0 = width, 1 = height).
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
inline float GetMinWidth(const RectTransform& rect) {
    return GetMinSize(rect, 0);
}
inline float GetMinHeight(const RectTransform& rect) {
    return GetMinSize(rect, 1);
}
inline float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, 0);
}
inline float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, 1);
}
inline float GetFlexibleWidth(const RectTransform& rect) {
    return GetFlexibleSize(rect, 0);
}
inline float GetFlexibleHeight(const RectTransform& rect) {
    return GetFlexibleSize(rect, 1);
}
} // namespace LayoutUtility

} // namespace Engine
