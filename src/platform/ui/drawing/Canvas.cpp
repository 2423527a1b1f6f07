/*
 * Answers where a canvas stands in its tree and which graphics it covers. Upward walks over the
 * parents decide whether it is a root and find the topmost live canvas; a downward walk gathers
 * the graphics in draw order. Both look up components through the UI registry, which is also told
 * when a canvas is enabled or disabled.
 */
#include "platform/ui/drawing/Canvas.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/AssignIfChanged.h"
#include "platform/ui/drawing/Graphic.h"
#include "platform/ui/drawing/UiRegistry.h"

namespace Engine {

namespace {

// Returns null for a canvas that is disabled or inactive, so such a canvas does not stop the ones
// below it from being roots.
const Canvas* LiveCanvasOn(const UiRegistry& registry, const GameObject& object) {
    for (const UIBehaviour* ui : registry.Node(object).ui)
        if (ui->UiKind() == UIBehaviour::Kind::Canvas && ui->IsActiveAndEnabled())
            return static_cast<const Canvas*>(ui);
    return nullptr;
}

void AppendGraphics(const UiRegistry& registry, const Transform& node, std::vector<Graphic*>& out) {
    const GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    for (UIBehaviour* ui : registry.Node(object).ui)
        if (ui->UiKind() == UIBehaviour::Kind::Graphic && ui->IsActiveAndEnabled())
            out.push_back(static_cast<Graphic*>(ui));
    // A node's own graphics go in before its children's, so children draw on top of their parent
    // and later siblings on top of earlier ones.
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        AppendGraphics(registry, *node.GetChild(i), out);
}

} // namespace

Canvas::Canvas() : UIBehaviour(Kind::Canvas) {}

Canvas::~Canvas() = default;

void Canvas::SetSortingOrder(int order) {
    // A disabled canvas needs no mark: OnEnable raises one when it comes back.
    if (AssignIfChanged(m_SortingOrder, order) && IsActiveAndEnabled())
        Registry().MarkRedraw();
}

bool Canvas::IsRootCanvas() const {
    const UiRegistry& registry = Registry();
    for (const Transform* node = GetTransform().Parent(); node; node = node->Parent())
        if (LiveCanvasOn(registry, node->GetGameObject()))
            return false;
    return true;
}

Canvas* Canvas::RootCanvas() const {
    const UiRegistry& registry = Registry();
    const Canvas* root = this;
    // Does not stop at the first hit: each live canvas higher up replaces the last, leaving the
    // topmost. With none above, the result is this canvas, even if disabled.
    for (const Transform* node = GetTransform().Parent(); node; node = node->Parent())
        if (const Canvas* canvas = LiveCanvasOn(registry, node->GetGameObject()))
            root = canvas;
    return const_cast<Canvas*>(root);
}

float Canvas::ScaleFactor() const {
    return RootCanvas()->GetTransform().LocalScale().x;
}

// Needs a RectTransform on the object; there is no null check.
RectTransform& Canvas::GetRectTransform() const {
    return *GetGameObject().GetRectTransform();
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    GraphicsInDrawOrder(graphics);
    return graphics;
}

void Canvas::GraphicsInDrawOrder(std::vector<Graphic*>& out) const {
    out.clear();
    AppendGraphics(Registry(), GetTransform(), out);
}

void Canvas::OnEnable() {
    UiRegistry& registry = Registry();
    registry.AddCanvas(*this);
    registry.MarkLayoutDirty();
    registry.MarkRedraw();
}

void Canvas::OnDisable() {
    UiRegistry& registry = Registry();
    registry.RemoveCanvas(*this);
    registry.MarkRedraw();
}

} // namespace Engine
