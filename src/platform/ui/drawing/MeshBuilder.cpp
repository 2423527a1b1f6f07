/*
 * Walks each root canvas's tree from parent to child, works out each node's placement from its
 * parent's, and offers it to the node's enabled graphics, which decide for themselves whether to
 * rebuild. An inactive object ends the walk there, so nothing below it is visited.
 */
#include "platform/ui/drawing/MeshBuilder.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/Graphic.h"
#include "platform/ui/drawing/UiPlacement.h"
#include "platform/ui/drawing/UiRegistry.h"

namespace Engine {

void MeshBuilder::Run(const std::vector<Canvas*>& roots) {
    for (Canvas* canvas : roots)
        Walk(canvas->GetTransform(), UiPlacement::OfParent(canvas->GetTransform()));
}

void MeshBuilder::Walk(Transform& node, const UiPlacement& parent) {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    const UiNodeCache::NodeInfo& info = m_Registry.Node(object);
    const UiPlacement placed = UiPlacement::Of(node, info.rect, parent);
    // The kind test comes first, as the cast to Graphic is valid only for that kind.
    for (UIBehaviour* ui : info.ui)
        if (ui->UiKind() == UIBehaviour::Kind::Graphic && ui->IsActiveAndEnabled() &&
            static_cast<Graphic&>(*ui).RebuildIfChanged(placed, m_Helper))
            ++m_Rebuilds;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Walk(*node.GetChild(i), placed);
}

} // namespace Engine
