/*
 * Combines the rectangles of enabled masks into one clip by walking from a node up through its
 * parents, and asks for a redraw when a mask is switched on or off or its softness changes. No
 * clip is stored here; it is worked out on each query.
 */
#include "platform/ui/drawing/RectMask2D.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/AssignIfChanged.h"
#include "platform/ui/drawing/UiRegistry.h"

#include <algorithm>

namespace Engine {

RectMask2D::RectMask2D() : UIBehaviour(Kind::RectMask2D) {}

void RectMask2D::SetSoftness(float softness) {
    // The assignment stands first in the condition so that a disabled mask still takes the new
    // value; its redraw is marked later, by OnEnable.
    if (AssignIfChanged(m_Softness, std::max(0.0f, softness)) && IsActiveAndEnabled())
        Registry().MarkRedraw();
}

RectTransform& RectMask2D::GetRectTransform() const {
    return *GetGameObject().GetRectTransform();
}

Rect RectMask2D::WorldClipRect() const {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    return rect ? rect->WorldRect() : Rect{};
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const {
    return WorldClipRect().Contains(screenPoint);
}

std::optional<Rect> RectMask2D::ClipRectFor(const Transform& node) {
    std::optional<Rect> clip;
    const UiRegistry& registry = Registry();
    for (const Transform* current = &node; current; current = current->Parent())
        for (const UIBehaviour* ui : registry.Node(current->GetGameObject()).ui) {
            if (ui->UiKind() != UIBehaviour::Kind::RectMask2D || !ui->IsActiveAndEnabled())
                continue;
            const Rect rect = static_cast<const RectMask2D&>(*ui).WorldClipRect();
            // The first mask found sets the clip and later ones narrow it: 0 to 100 met with 50 to
            // 150 leaves 50 to 100.
            clip = clip ? Rect::Intersection(*clip, rect) : rect;
        }
    return clip;
}

void RectMask2D::OnEnable() {
    Registry().MarkRedraw();
}

void RectMask2D::OnDisable() {
    Registry().MarkRedraw();
}

} // namespace Engine
