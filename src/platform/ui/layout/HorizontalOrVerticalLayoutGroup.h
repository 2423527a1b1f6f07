#pragma once

#include "platform/ui/layout/LayoutGroup.h"

namespace Engine {

// The shared algorithm of the vertical and horizontal groups: children one after the other along
// the main axis with Spacing between them, each sized (when the group controls that axis) from
// the children's min / preferred / flexible sizes, with the extra space shared by the flexible
// children (ChildForceExpand makes every child at least 1 flexible). A child whose size the group
// does not control keeps its own size and is aligned in its cell.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool control);
    bool ChildControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool control);
    bool ChildForceExpandWidth() const { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand);
    bool ChildForceExpandHeight() const { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float m_Spacing = 0.0f;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

} // namespace Engine
