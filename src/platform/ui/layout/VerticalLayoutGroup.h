#pragma once

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

// Stacks the children top to bottom. Defaults: controls child width and height, expands width
// (children span the padded width), does not expand height (children get their preferred height).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup();
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

protected:
    void CalculateAlongAxis(int axis) override { CalcAlongAxis(axis, true); }
};

} // namespace Engine
