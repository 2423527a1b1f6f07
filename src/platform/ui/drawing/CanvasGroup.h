#pragma once

#include "platform/ui/drawing/ICanvasRaycastFilter.h"
#include "platform/ui/drawing/UIBehaviour.h"

namespace Engine {

class GameObject;

// Settings over a whole subtree: Alpha multiplies the draw tint of every graphic below (and on)
// this object; Interactable false makes the selectables below refuse input; BlocksRaycasts false
// lets pointers pass through the graphics below. Groups nest: values multiply (alpha) or
// combine with "and" up to and including the first group that ignores its parent groups. Only
// enabled groups on active objects count. Changing the alpha costs a redraw, never a rebuild.
class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
public:
    CanvasGroup();

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // The filter: true while the group blocks raycasts.
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    // What the groups on this object and above it amount to for it.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace Engine
