#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/UIBehaviour.h"

namespace Engine {

// Sizes its own rect to the layout size of its object (its layout group, text or image), per
// axis: Unconstrained leaves the axis alone, MinSize / PreferredSize set it to that size. Its
// size is set before its own group lays out the children. Typical: a list content with a
// VerticalLayoutGroup and a vertical PreferredSize fit, inside a scroll view.
class ContentSizeFitter : public UIBehaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter();

    FitMode HorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode mode);

    // The UI system calls these, width first.
    void SetLayoutHorizontal();
    void SetLayoutVertical();

    RectTransform& GetRectTransform() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;

    void HandleSelfFittingAlongAxis(int axis);
    bool Settled() const;
    void Remember();

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
    Vector2 m_RememberedSize{-1.0f, -1.0f};
};

} // namespace Engine
