/*
 * Fits the root canvases to the screen, then lays out their trees if the registry is marked dirty
 * or an enabled controller is no longer settled. Width is finished over all roots before height
 * begins, so that heights can depend on final widths. On each axis sizes are measured from the
 * leaves up and then handed out from the root down.
 */
#include "platform/ui/drawing/LayoutPass.h"

#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/CanvasScaler.h"
#include "platform/ui/drawing/ILayoutController.h"
#include "platform/ui/drawing/ILayoutElement.h"
#include "platform/ui/drawing/UiRegistry.h"

#include <cmath>

namespace Engine {

void LayoutPass::Run(const std::vector<Canvas*>& roots) {
    // Must come before the check below: a canvas that changed size marks the layout dirty, and the
    // pass should follow in the same run.
    for (Canvas* canvas : roots)
        FitRootCanvas(*canvas);
    if (!m_Registry.LayoutDirty() && Settled())
        return;
    // Cleared before the work, so that a mark raised during the pass survives and triggers another
    // one on the next run.
    m_Registry.ClearLayoutDirty();
    ++m_Passes;
    for (int axis = 0; axis < 2; ++axis)
        for (Canvas* canvas : roots) {
            CalculateInputs(canvas->GetTransform(), axis);
            ControlLayout(canvas->GetTransform(), axis);
        }
    // Done after both axes, so that what the pass itself has changed doesn't count as a new change
    // next time.
    for (const auto& entry : m_Registry.LayoutControllers())
        entry.controller->Remember();
    m_Registry.MarkRedraw();
}

// Disabled controllers are passed over; ControlLayout doesn't run them, so an unsettled one would
// otherwise force a pass on every run.
bool LayoutPass::Settled() {
    for (const auto& entry : m_Registry.LayoutControllers())
        if (entry.owner->IsActiveAndEnabled() && !entry.controller->Settled())
            return false;
    return true;
}

void LayoutPass::CalculateInputs(Transform& node, int axis) const {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    // Children go first, because a group's own measurement builds on theirs.
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        CalculateInputs(*node.GetChild(i), axis);
    for (const auto& element : m_Registry.Node(object).layoutElements) {
        if (!element.Live())
            continue;
        if (axis == 0)
            element.component->CalculateLayoutInputHorizontal();
        else
            element.component->CalculateLayoutInputVertical();
    }
}

void LayoutPass::ControlLayout(Transform& node, int axis) const {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    const auto& controllers = m_Registry.Node(object).layoutControllers;
    // Self controllers first (the fitter sizes the rect), then the groups arrange the children.
    for (const bool self : {true, false})
        for (const auto& entry : controllers)
            if (entry.Live() && entry.component->ControlsSelf() == self)
                axis == 0 ? entry.component->SetLayoutHorizontal() : entry.component->SetLayoutVertical();
    // Children go last, once this node's controllers have settled the sizes that they in turn
    // divide up.
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        ControlLayout(*node.GetChild(i), axis);
}

// With anchors and pivot at zero, the size delta is the whole size: at scale 2 a 1080 x 1920
// screen gives 540 x 960 canvas units, which the local scale enlarges back to the full screen.
void LayoutPass::FitRootCanvas(Canvas& canvas) {
    const Screen* screen = m_World.Service<Screen>();
    const Vector2 screenSize =
        screen ? Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}
               : Vector2{1080.0f, 1920.0f};
    const UiNodeCache::NodeInfo& info = m_Registry.Node(canvas.GetGameObject());
    float scale = 1.0f;
    // Without an enabled scaler the scale stays 1; with several, the last one wins.
    for (UIBehaviour* ui : info.ui)
        if (ui->UiKind() == UIBehaviour::Kind::CanvasScaler && ui->IsActiveAndEnabled())
            scale = static_cast<CanvasScaler&>(*ui).ComputeScale(screenSize);
    // The negated comparison also catches NaN, which would fail a plain test for <= 0.
    if (!(scale > 0.0f) || !std::isfinite(scale))
        scale = 1.0f;

    RectTransform* rect = info.rect;
    if (!rect)
        return;
    bool changed = false;
    // Writes only what differs. Otherwise an unchanged canvas would be marked dirty on every run,
    // and the layout would never be skipped.
    const auto set = [&](auto current, auto wanted, auto apply) {
        if (!(current == wanted)) {
            apply(wanted);
            changed = true;
        }
    };
    set(rect->AnchorMin(), Vector2{}, [&](Vector2 v) { rect->SetAnchorMin(v); });
    set(rect->AnchorMax(), Vector2{}, [&](Vector2 v) { rect->SetAnchorMax(v); });
    set(rect->Pivot(), Vector2{}, [&](Vector2 v) { rect->SetPivot(v); });
    set(rect->SizeDelta(), Vector2{screenSize.x / scale, screenSize.y / scale},
        [&](Vector2 v) { rect->SetSizeDelta(v); });
    set(rect->LocalScale(), Vector3{scale, scale, 1.0f}, [&](Vector3 v) { rect->SetLocalScale(v); });
    // Under a parent, a zero anchored position need not be the screen's origin, so the world
    // position is set instead, with z kept.
    if (!rect->Parent()) {
        set(rect->AnchoredPosition(), Vector2{}, [&](Vector2 v) { rect->SetAnchoredPosition(v); });
    } else if (const Vector3 position = rect->Position(); position.x != 0.0f || position.y != 0.0f) {
        rect->SetPosition({0.0f, 0.0f, position.z});
        changed = true;
    }
    if (changed)
        m_Registry.MarkLayoutDirty();
}

} // namespace Engine
