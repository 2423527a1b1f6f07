/*
 * Keeps a graphic's mesh in world coordinates and answers hit tests on it. Setters leave dirty
 * marks on the graphic and in the shared registry; RebuildIfChanged later weighs those marks and
 * the new placement against the last build, and RebuildAt runs OnPopulateMesh and moves the result
 * into world space. Marks are dropped while the graphic is inactive or disabled, so OnEnable sets
 * them all again. Hit testing is separate from the mesh: it uses the padded rectangle, then the
 * filters up the hierarchy.
 */
#include "platform/ui/drawing/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/AssignIfChanged.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/UiRegistry.h"

#include <algorithm>

namespace Engine {

namespace {

bool HasLayoutController(const GameObject& object) {
    for (const UIBehaviour* ui : UIBehaviour::Registry().Node(object).ui) {
        if (ui->IsActiveAndEnabled() && (ui->UiKind() == UIBehaviour::Kind::LayoutGroup ||
                                         ui->UiKind() == UIBehaviour::Kind::ContentSizeFitter))
            return true;
    }
    return false;
}

// Whether a change of this object's preferred size can move anything: a layout controller on the
// object itself (a fitter, a group measuring it) or on its parent (a group arranging it).
bool AffectsLayout(const GameObject& object) {
    if (HasLayoutController(object))
        return true;
    const Transform* parent = object.GetTransform().Parent();
    return parent && HasLayoutController(parent->GetGameObject());
}

} // namespace

Graphic::Graphic() : UIBehaviour(Kind::Graphic) {}

Graphic::~Graphic() = default;

void Graphic::SetColor(const Color& color) {
    if (AssignIfChanged(m_Color, color))
        SetVerticesDirty();
}

// The tint is stored even while the graphic is inactive; just the redraw mark is withheld then.
void Graphic::SetRendererColor(const Color& color) {
    if (AssignIfChanged(m_RendererColor, color) && IsActiveAndEnabled())
        Registry().MarkRedraw();
}

std::shared_ptr<Texture2D> Graphic::MainTexture() const {
    return Texture2D::White();
}

void Graphic::SetVerticesDirty() {
    if (!IsActiveAndEnabled())
        return;
    m_VerticesDirty = true;
    Registry().MarkGraphicsDirty();
}

void Graphic::SetMaterialDirty() {
    if (!IsActiveAndEnabled())
        return;
    m_MaterialDirty = true;
    Registry().MarkGraphicsDirty();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (!IsActiveAndEnabled())
        return;
    // A layout pass is asked for when a live layout group or size fitter sits on this object or
    // its direct parent; otherwise a new preferred size moves nothing.
    if (AffectsLayout(GetGameObject()))
        Registry().MarkLayoutDirty();
}

RectTransform& Graphic::GetRectTransform() const {
    return *GetGameObject().GetRectTransform();
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

Canvas* Graphic::RootCanvas() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->RootCanvas() : nullptr;
}

bool Graphic::IsRaycastLocationValid(Vector2) const {
    return true;
}

Rect Graphic::HitRect() const {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    if (!rect)
        return {};
    const Rect world = rect->WorldRect();
    const Rect local = rect->GetRect();
    // Padding is in local units, so it is scaled by world size over local size. With world width
    // 200, local width 100, left 10 and right -5, the left edge moves in by 20 and the width
    // becomes 200 - 5 * 2 = 190. A zero local size uses factor 1 to avoid dividing by zero.
    const float scaleX = local.width != 0.0f ? world.width / local.width : 1.0f;
    const float scaleY = local.height != 0.0f ? world.height / local.height : 1.0f;
    const Vector4& p = m_RaycastPadding;
    return {world.x + p.x * scaleX, world.y + p.y * scaleY, world.width - (p.x + p.z) * scaleX,
            world.height - (p.y + p.w) * scaleY};
}

bool Graphic::ContainsScreenPoint(Vector2 screenPoint) const {
    return GetGameObject().GetRectTransform() && HitRect().Contains(screenPoint);
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!IsActiveAndEnabled())
        return false;
    const UiRegistry& registry = Registry();
    bool ignoreParentGroups = false;
    for (const Transform* node = &GetTransform(); node; node = node->Parent()) {
        const UiNodeCache::NodeInfo& info = registry.Node(node->GetGameObject());
        for (const auto& filter : info.raycastFilters) {
            if (!filter.Live())
                continue;
            // Canvas groups need special treatment because they can cut off the groups above them.
            // A filter that is no behaviour has a null pointer here, fails the cast and is simply
            // asked below.
            if (const auto* ui = dynamic_cast<const UIBehaviour*>(filter.behaviour);
                ui && ui->UiKind() == Kind::CanvasGroup) {
                if (ignoreParentGroups)
                    continue;
                // Set before the group itself is asked, so the group that ignores its parents
                // still counts while canvas groups met later are skipped. Other filters, such as
                // masks, keep being asked.
                if (static_cast<const CanvasGroup*>(ui)->IgnoreParentGroups())
                    ignoreParentGroups = true;
            }
            if (!filter.component->IsRaycastLocationValid(screenPoint))
                return false;
        }
        // Looked for after the filters, so those on the root canvas object still have their say
        // before the walk ends.
        bool rootReached = false;
        for (const UIBehaviour* ui : info.ui)
            if (ui->UiKind() == Kind::Canvas && ui->IsActiveAndEnabled() &&
                static_cast<const Canvas*>(ui)->IsRootCanvas())
                rootReached = true;
        if (rootReached)
            break;
    }
    return true;
}

void Graphic::Rebuild() {
    const RectTransform& rect = GetRectTransform();
    VertexHelper helper;
    const Vector3 scale = rect.LossyScale();
    RebuildAt(rect.WorldRect(), rect.Position(), scale, helper);
}

bool Graphic::RebuildIfChanged(const UiPlacement& placed, VertexHelper& helper) {
    const Rect worldRect = placed.WorldRect();
    // m_Built forces the first build, when the stored rectangle and scale mean nothing yet. The
    // rectangle test catches moves and resizes; the scale is compared apart, since equal world
    // rectangles can come from different local sizes and scales.
    if (m_Built && !m_VerticesDirty && worldRect == m_BuiltRect && placed.scale.XY() == m_BuiltScale) {
        m_MaterialDirty = false;
        return false;
    }
    RebuildAt(worldRect, placed.position, placed.scale, helper);
    return true;
}

void Graphic::RebuildAt(const Rect& worldRect, Vector3 worldPivot, Vector3 worldScale, VertexHelper& helper) {
    helper.Clear();
    OnPopulateMesh(helper);
    helper.FillMesh(m_WorldVertices, m_WorldIndices);
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
    bool first = true;
    // Starts true and is cleared by the first vertex with non-zero alpha, so an empty mesh counts
    // as transparent too.
    m_Transparent = true;
    for (UIVertex& vertex : m_WorldVertices) {
        m_Transparent = m_Transparent && vertex.color.a == 0;
        // Vertices arrive relative to the pivot and are scaled, then shifted, in place: local
        // (-50, 20) at scale 2 with the pivot at (300, 400) becomes (200, 440). No rotation is
        // applied.
        vertex.position = worldPivot + Vector3::Scale(worldScale, vertex.position);
        // The first vertex seeds the bounds; starting from the zeros would stretch them to the
        // screen origin.
        if (first) {
            minX = maxX = vertex.position.x;
            minY = maxY = vertex.position.y;
            first = false;
        } else {
            minX = std::min(minX, vertex.position.x);
            maxX = std::max(maxX, vertex.position.x);
            minY = std::min(minY, vertex.position.y);
            maxY = std::max(maxY, vertex.position.y);
        }
    }
    m_MeshBounds = {minX, minY, maxX - minX, maxY - minY};
    m_BuiltRect = worldRect;
    m_BuiltScale = worldScale.XY();
    m_Built = true;
    m_VerticesDirty = false;
    m_MaterialDirty = false;
    // Unique over all graphics, so that a renderer may key its caches on the version alone.
    static std::uint64_t lastVersion = 0;
    // Incremented before use, so built meshes start at 1 and 0 is left for a graphic not built
    // yet.
    m_MeshVersion = ++lastVersion;
    ++m_RebuildCount;
}

void Graphic::OnPopulateMesh(VertexHelper& vertexHelper) {
    // The rectangle is relative to the pivot: 100 x 40 with a centred pivot spans -50 to 50 and
    // -20 to 20. The two triangles share the diagonal from bottom-left to top-right.
    const Rect rect = GetRectTransform().GetRect();
    const Color32 color = m_Color.ToColor32();
    vertexHelper.Clear();
    vertexHelper.AddVert({rect.x, rect.y, 0.0f}, color, {0.0f, 0.0f});
    vertexHelper.AddVert({rect.x, rect.y + rect.height, 0.0f}, color, {0.0f, 1.0f});
    vertexHelper.AddVert({rect.x + rect.width, rect.y + rect.height, 0.0f}, color, {1.0f, 1.0f});
    vertexHelper.AddVert({rect.x + rect.width, rect.y, 0.0f}, color, {1.0f, 0.0f});
    vertexHelper.AddTriangle(0, 1, 2);
    vertexHelper.AddTriangle(2, 3, 0);
}

void Graphic::OnEnable() {
    SetAllDirty();
}

// Marks the registry directly, because SetLayoutDirty ignores a graphic that is not active and
// enabled.
void Graphic::OnDisable() {
    UiRegistry& registry = Registry();
    registry.MarkRedraw();
    if (AffectsLayout(GetGameObject()))
        registry.MarkLayoutDirty();
}

void Graphic::OnDestroy() {}

} // namespace Engine
