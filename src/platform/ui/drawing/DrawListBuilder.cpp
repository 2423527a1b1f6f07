#include "platform/ui/drawing/DrawListBuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/Graphic.h"
#include "platform/ui/drawing/UiPlacement.h"
#include "platform/ui/drawing/UiRegistry.h"

namespace Engine {

void DrawListBuilder::Collect(const std::vector<Canvas*>& roots, std::vector<DrawCommand>& out) const {
    out.clear();
    for (Canvas* canvas : roots)
        Walk(canvas->GetTransform(), UiPlacement::OfParent(canvas->GetTransform()), 1.0f, std::nullopt, out);
}

void DrawListBuilder::Walk(Transform& node, const UiPlacement& parent, float alpha, std::optional<Rect> clip,
                           std::vector<DrawCommand>& out) const {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    const UiNodeCache::NodeInfo& info = m_Registry.Node(object);
    const UiPlacement placed = UiPlacement::Of(node, info.rect, parent);
    bool hasGraphic = false;
    for (UIBehaviour* ui : info.ui) {
        if (!ui->IsActiveAndEnabled())
            continue;
        switch (ui->UiKind()) {
        case UIBehaviour::Kind::CanvasGroup: {
            const auto& group = static_cast<const CanvasGroup&>(*ui);
            alpha = group.IgnoreParentGroups() ? group.Alpha() : alpha * group.Alpha();
            break;
        }
        case UIBehaviour::Kind::RectMask2D: {
            const Rect rect = placed.WorldRect();
            clip = clip ? Rect::Intersection(*clip, rect) : rect;
            break;
        }
        case UIBehaviour::Kind::Graphic:
            hasGraphic = true;
            break;
        default:
            break;
        }
    }
    // Masks only ever shrink the clip: an empty one hides the whole subtree.
    if (clip && (clip->width <= 0.0f || clip->height <= 0.0f))
        return;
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
            if (clip && !graphic.MeshBounds().Overlaps(*clip))
                continue;
            DrawCommand command;
            command.vertices = &graphic.WorldVertices();
            command.indices = &graphic.WorldIndices();
            command.texture = graphic.MainTexture();
            if (!command.texture)
                command.texture = Texture2D::White();
            command.tint = {tint.r, tint.g, tint.b, tint.a * alpha};
            command.clip = clip;
            command.meshVersion = graphic.MeshVersion();
            out.push_back(std::move(command));
        }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Walk(*node.GetChild(i), placed, alpha, clip, out);
}

} // namespace Engine
