/*
 * Flattens the canvas trees into draw commands by a recursive walk that hands placement, group
 * alpha and clip down to the children, so that siblings don't see each other's changes. At a node
 * the enabled groups and masks are folded in first, then its graphics are emitted, then the
 * children follow, which gives back-to-front order. No mesh is built here: the commands borrow the
 * graphics' buffers, so the meshes must be up to date before Collect runs.
 */
#include "platform/ui/drawing/DrawListBuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/Graphic.h"
#include "platform/ui/drawing/RectMask2D.h"
#include "platform/ui/drawing/UiPlacement.h"
#include "platform/ui/drawing/UiRegistry.h"

#include <algorithm>

namespace Engine {

void DrawListBuilder::Collect(const std::vector<Canvas*>& roots, std::vector<DrawCommand>& out) const {
    out.clear();
    // A root starts with full alpha and no clip, so groups and masks on objects above it have no
    // effect on its graphics.
    for (Canvas* canvas : roots)
        Walk(canvas->GetTransform(), UiPlacement::OfParent(canvas->GetTransform()), 1.0f, std::nullopt, out);
}

DrawListBuilder::Clip DrawListBuilder::MaskClip(const Transform& node, const RectMask2D& mask,
                                                const UiPlacement& placed) const {
    Clip clip{placed.WorldRect()};
    const float softness = mask.Softness() * placed.scale.y;
    if (softness > 0.0f) {
        // A fade is no longer than the content hidden beyond its edge: with a softness of 30
        // pixels, children reaching 12 above the rect give a fadeTop of 12, and a list scrolled to
        // its very top gives 0, so its first item is not dimmed.
        const Vector2 overhang = ChildrenOverhang(node, placed, clip.rect);
        clip.fadeTop = std::min(softness, overhang.x);
        clip.fadeBottom = std::min(softness, overhang.y);
    }
    return clip;
}

// Returns the reach above in x and the reach below in y. Only direct children are measured, and
// one lying inside the rect adds nothing, because the maximum starts from zero.
Vector2 DrawListBuilder::ChildrenOverhang(const Transform& node, const UiPlacement& placed,
                                          const Rect& rect) const {
    Vector2 overhang;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const Transform& child = *node.GetChild(i);
        const RectTransform* childRect = m_Registry.Node(child.GetGameObject()).rect;
        if (!childRect || !child.GetGameObject().ActiveInHierarchy())
            continue;
        const Rect reach = UiPlacement::Of(child, childRect, placed).WorldRect();
        overhang.x = std::max(overhang.x, reach.Max().y - rect.Max().y);
        overhang.y = std::max(overhang.y, rect.y - reach.y);
    }
    return overhang;
}

DrawListBuilder::Clip DrawListBuilder::Narrowed(const std::optional<Clip>& outer, const Clip& inner) {
    if (!outer)
        return inner;
    // With an outer mask from y 0 to 100 and an inner one from 20 to 150, the result spans 20 to
    // 100: the bottom fade comes from the inner mask, the top fade from the outer. On a tie the
    // inner mask's fade is taken.
    Clip narrowed = *outer;
    narrowed.rect = Rect::Intersection(outer->rect, inner.rect);
    // Each edge keeps the softness of the mask that sets it.
    if (inner.rect.Max().y <= outer->rect.Max().y)
        narrowed.fadeTop = inner.fadeTop;
    if (inner.rect.y >= outer->rect.y)
        narrowed.fadeBottom = inner.fadeBottom;
    return narrowed;
}

void DrawListBuilder::Walk(Transform& node, const UiPlacement& parent, float alpha, std::optional<Clip> clip,
                           std::vector<DrawCommand>& out) const {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    const UiNodeCache::NodeInfo& info = m_Registry.Node(object);
    const UiPlacement placed = UiPlacement::Of(node, info.rect, parent);
    bool hasGraphic = false;
    // A pass of its own before any graphic is emitted, so that a group or mask also counts for
    // graphics that precede it in the component list.
    for (UIBehaviour* ui : info.ui) {
        if (!ui->IsActiveAndEnabled())
            continue;
        switch (ui->UiKind()) {
        case UIBehaviour::Kind::CanvasGroup: {
            const auto& group = static_cast<const CanvasGroup&>(*ui);
            // An ignoring group restarts the product: 0.8 under a parent group of 0.5 stays 0.8
            // instead of becoming 0.4.
            alpha = group.IgnoreParentGroups() ? group.Alpha() : alpha * group.Alpha();
            break;
        }
        case UIBehaviour::Kind::RectMask2D:
            clip = Narrowed(clip, MaskClip(node, static_cast<const RectMask2D&>(*ui), placed));
            break;
        case UIBehaviour::Kind::Graphic:
            hasGraphic = true;
            break;
        default:
            break;
        }
    }
    // Masks only ever shrink the clip: an empty one hides the whole subtree.
    if (clip && (clip->rect.width <= 0.0f || clip->rect.height <= 0.0f))
        return;
    // Zero alpha skips only this node's graphics. The children are still walked, because a group
    // below that ignores its parents can make its subtree visible again.
    if (hasGraphic && alpha > 0.0f)
        for (UIBehaviour* ui : info.ui) {
            if (ui->UiKind() != UIBehaviour::Kind::Graphic || !ui->IsActiveAndEnabled())
                continue;
            const auto& graphic = static_cast<const Graphic&>(*ui);
            if (graphic.WorldIndices().empty() || graphic.WorldVertices().empty() ||
                graphic.MeshTransparent())
                continue;
            const Color& tint = graphic.RendererColor();
            if (tint.a * alpha <= 0.0f)
                continue;
            if (clip && !graphic.MeshBounds().Overlaps(clip->rect))
                continue;
            DrawCommand command;
            command.vertices = &graphic.WorldVertices();
            command.indices = &graphic.WorldIndices();
            command.texture = graphic.MainTexture();
            if (!command.texture)
                command.texture = Texture2D::White();
            command.tint = {tint.r, tint.g, tint.b, tint.a * alpha};
            if (clip) {
                command.clip = clip->rect;
                command.clipFadeTop = clip->fadeTop;
                command.clipFadeBottom = clip->fadeBottom;
            }
            command.meshVersion = graphic.MeshVersion();
            out.push_back(std::move(command));
        }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Walk(*node.GetChild(i), placed, alpha, clip, out);
}

} // namespace Engine
