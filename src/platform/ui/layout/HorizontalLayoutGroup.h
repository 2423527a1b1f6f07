#pragma once

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

// Puts the children left to right. Defaults: controls child width and height, expands height,
// does not expand width.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup();
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

protected:
    void CalculateAlongAxis(int axis) override { CalcAlongAxis(axis, false); }
};

} // namespace Engine
