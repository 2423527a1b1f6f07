#pragma once

namespace Engine {

// What a component tells the layout about the size it wants, per axis (canvas units). A negative
// value means "no opinion". LayoutUtility combines the enabled layout elements of one object:
// for each value the highest priority that has an opinion wins, taking the largest among those;
// preferred is at least min. LayoutElement has priority 1, everything else 0. It sits with the
// graphics because images and texts are layout elements too, and the layout pass asks for it.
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

} // namespace Engine
