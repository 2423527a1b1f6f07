#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/ILayoutController.h"
#include "platform/ui/drawing/UIBehaviour.h"

namespace Engine {

// Sizes its own rect to the layout size of its object (its layout group, text or image), per
// axis: Unconstrained leaves the axis alone, MinSize / PreferredSize set it to that size. Its
// size is set before its own group lays out the children. Typical: a list content with a
// VerticalLayoutGroup and a vertical PreferredSize fit, inside a scroll view.
class ContentSizeFitter : public UIBehaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter();

    FitMode HorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    // True while the own size is what the fitter last set.
    bool Settled() const override;
    void Remember() override;
    bool ControlsSelf() const override { return true; }

    RectTransform& GetRectTransform() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleSelfFittingAlongAxis(int axis);

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    Vector2 m_RememberedSize{-1.0f, -1.0f};
};

} // namespace Engine
