/*
 * Holds the fade and input settings of a UI subtree and combines them for a given object. The
 * static queries walk from the object towards the root, multiplying alphas and and-ing flags until
 * a live group ignores its parents. Changes to a live group only ask for a redraw, as they move no
 * layout and alter no mesh.
 */
#include "platform/ui/drawing/CanvasGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/AssignIfChanged.h"
#include "platform/ui/drawing/UiRegistry.h"

namespace Engine {

namespace {

// Calls visit(group) for each live group from the object up to and including the first one that
// ignores its parent groups.
template <class Visit>
void ForEachEffectiveGroup(const GameObject& object, Visit visit) {
    const UiRegistry& registry = UIBehaviour::Registry();
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        bool stop = false;
        for (const UIBehaviour* ui : registry.Node(node->GetGameObject()).ui) {
            if (ui->UiKind() != UIBehaviour::Kind::CanvasGroup || !ui->IsActiveAndEnabled())
                continue;
            const auto& group = static_cast<const CanvasGroup&>(*ui);
            visit(group);
            // Only noted here, so that other groups on the same object still count before the walk
            // ends.
            stop = stop || group.IgnoreParentGroups();
        }
        if (stop)
            return;
    }
}

} // namespace

CanvasGroup::CanvasGroup() : UIBehaviour(Kind::CanvasGroup) {}

void CanvasGroup::SetAlpha(float alpha) {
    // A group that is not live affects nothing, so no redraw is needed until OnEnable asks for
    // one.
    if (AssignIfChanged(m_Alpha, alpha) && IsActiveAndEnabled())
        Registry().MarkRedraw();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (AssignIfChanged(m_Interactable, interactable) && IsActiveAndEnabled())
        Registry().MarkRedraw();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (AssignIfChanged(m_IgnoreParentGroups, ignore) && IsActiveAndEnabled())
        Registry().MarkRedraw();
}

// Reports this group's own flag, whatever the location; groups above it are combined in
// EffectiveBlocksRaycasts.
bool CanvasGroup::IsRaycastLocationValid(Vector2) const {
    return m_BlocksRaycasts;
}

// With no live group the result is 1. Groups of 0.5 on the object and 0.5 on its parent give 0.25,
// and if the parent's group ignores its parents, a 0.2 above it is never reached.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachEffectiveGroup(object, [&](const CanvasGroup& group) { alpha *= group.Alpha(); });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool interactable = true;
    ForEachEffectiveGroup(
        object, [&](const CanvasGroup& group) { interactable = interactable && group.Interactable(); });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachEffectiveGroup(object,
                          [&](const CanvasGroup& group) { blocks = blocks && group.BlocksRaycasts(); });
    return blocks;
}

void CanvasGroup::OnEnable() {
    Registry().MarkRedraw();
}

void CanvasGroup::OnDisable() {
    Registry().MarkRedraw();
}

} // namespace Engine
