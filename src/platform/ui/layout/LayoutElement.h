#pragma once

#include "platform/ui/drawing/ILayoutElement.h"
#include "platform/ui/drawing/UIBehaviour.h"

namespace Engine {

// Overrides the layout values of its object (priority 1 over texts, images and groups). A
// negative value (the default, -1) leaves that value to the object's other layout elements.
// IgnoreLayout takes the object out of its parent's layout group altogether.
class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    LayoutElement();

    bool IgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore);
    float MinWidth() const override { return m_MinWidth; }
    float MinHeight() const override { return m_MinHeight; }
    float PreferredWidth() const override { return m_PreferredWidth; }
    float PreferredHeight() const override { return m_PreferredHeight; }
    float FlexibleWidth() const override { return m_FlexibleWidth; }
    float FlexibleHeight() const override { return m_FlexibleHeight; }
    int LayoutPriority() const override { return m_LayoutPriority; }
    void SetMinWidth(float value) { Set(m_MinWidth, value); }
    void SetMinHeight(float value) { Set(m_MinHeight, value); }
    void SetPreferredWidth(float value) { Set(m_PreferredWidth, value); }
    void SetPreferredHeight(float value) { Set(m_PreferredHeight, value); }
    void SetFlexibleWidth(float value) { Set(m_FlexibleWidth, value); }
    void SetFlexibleHeight(float value) { Set(m_FlexibleHeight, value); }
    void SetLayoutPriority(int priority);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_FlexibleHeight = -1.0f;
    int m_LayoutPriority = 1;
};

} // namespace Engine
