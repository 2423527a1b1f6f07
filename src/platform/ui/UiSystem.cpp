/*
 * Lays out, meshes and lists for drawing the UI trees under a world's root canvases. The layout
 * phase must come before the meshes phase, because meshes are built from the rectangles layout
 * leaves behind; the draw list then reads the finished meshes. Every walk asks a shared cache for
 * an object's UI components instead of casting them again. Layout raises the redraw flag; the
 * meshes phase lowers it, then sweeps the cache. One scratch vector holds the sorted roots for all
 * three, so none may run inside another's loop.
 */
#include "platform/ui/UiSystem.h"

#include "platform/device/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/drawing/CanvasScaler.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/drawing/Graphic.h"
#include "platform/ui/drawing/ICanvasRaycastFilter.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/drawing/RectMask2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Drops handles whose object is gone. Loops that follow a call may use Get() without a null check.
template <class T>
void Prune(std::vector<Handle<T>>& handles) {
    std::erase_if(handles, [](const Handle<T>& handle) { return !handle; });
}

} // namespace

UiSystem::UiSystem(World& world) : m_World(world) {}

UiSystem::~UiSystem() = default;

// Repeated calls return the same system. The world takes ownership through Provide; AddSystem only
// gets a reference, so the system must be provided first.
UiSystem& UiSystem::Install(World& world) {
    if (UiSystem* existing = world.Service<UiSystem>())
        return *existing;
    UiSystem& system = world.Provide(std::make_unique<UiSystem>(world));
    world.AddSystem(system);
    return system;
}

UiSystem* UiSystem::Find(const World& world) {
    return world.Service<UiSystem>();
}

// ---- Node cache ---------------------------------------------------------------------------------

namespace {

// The low address bits vary little between objects, so they are shifted out, and the slot comes
// from the upper half of the product, which mixes in the remaining bits. The mask only works for a
// power-of-two table: 64 slots give mask 63 and slots 0 to 63.
std::size_t SlotHash(const GameObject* object, std::size_t mask) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    return static_cast<std::size_t>(((bits >> 4) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

} // namespace

// Expects an object that is not in the table yet and at least one free slot: duplicates are not
// detected, and a full table would make the probe loop forever.
void UiSystem::InsertSlot(const GameObject* object, NodeInfo* info) const {
    const std::size_t mask = m_NodeSlots.size() - 1;
    std::size_t slot = SlotHash(object, mask);
    while (m_NodeSlots[slot].object)
        slot = (slot + 1) & mask;
    m_NodeSlots[slot] = {object, info};
}

UiSystem::NodeInfo& UiSystem::NodeSlotFor(const GameObject& object) const {
    if (!m_NodeSlots.empty()) {
        const std::size_t mask = m_NodeSlots.size() - 1;
        // An empty slot ends the probe and proves the object absent, which is why single slots are
        // never blanked: that would cut off entries placed behind them.
        for (std::size_t slot = SlotHash(&object, mask); m_NodeSlots[slot].object; slot = (slot + 1) & mask)
            if (m_NodeSlots[slot].object == &object)
                return *m_NodeSlots[slot].info;
    }
    // A new entry; keep the table at most half full.
    if ((m_NodeInfos.size() + 1) * 2 > m_NodeSlots.size()) {
        // With 64 slots the 32nd entry still fits (32 * 2 = 64), while the 33rd doubles the table
        // to 128. The mask changes with the size, so every entry is hashed in again. The infos
        // themselves stay where they are, and references to them survive the growth.
        m_NodeSlots.assign(std::max<std::size_t>(64, m_NodeSlots.size() * 2), NodeSlot{});
        for (const auto& info : m_NodeInfos)
            InsertSlot(info->object, info.get());
    }
    m_NodeInfos.push_back(std::make_unique<NodeInfo>());
    NodeInfo* info = m_NodeInfos.back().get();
    info->object = &object;
    InsertSlot(&object, info);
    return *info;
}

// Returns the cached component lists of an object, refilling them when its fingerprint no longer
// matches. The reference holds across calls for other objects, so the recursive walks can keep it
// while they descend, but not across a sweep.
const UiSystem::NodeInfo& UiSystem::Node(const GameObject& object) const {
    NodeInfo& info = NodeSlotFor(object);
    const auto& components = object.Components();
    const std::uint64_t lastId = components.empty() ? 0 : components.back()->GetInstanceID();
    // Marks the entry as met in this generation, which keeps it through the next sweep.
    info.lastUsed = m_Generation;
    // The object id catches a new object allocated at the address of a destroyed one. Count and
    // last id work together: with components 5, 7, 9, removing 7 changes the count, and also
    // adding 12 restores the count but changes the last id.
    if (info.objectId == object.GetInstanceID() && info.componentCount == components.size() &&
        info.lastComponentId == lastId)
        return info;

    info.objectId = object.GetInstanceID();
    info.componentCount = components.size();
    info.lastComponentId = lastId;
    info.rect = object.GetRectTransform();
    info.ui.clear();
    info.layoutElements.clear();
    info.raycastFilters.clear();
    for (const auto& component : components) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (auto* ui = dynamic_cast<UIBehaviour*>(component.get()))
            info.ui.push_back(ui);
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get()))
            info.layoutElements.push_back({element, behaviour});
        if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get()))
            info.raycastFilters.push_back({filter, behaviour});
    }
    return info;
}

// Needs a current world, and installs the UI system there if it has none yet.
const UiSystem::NodeInfo& UiSystem::NodeOf(const GameObject& object) {
    return Install(*World::Current()).Node(object);
}

// ---- Registration -------------------------------------------------------------------------------

void UiSystem::Register(UIBehaviour& component) {
    // Only canvases, layout groups and content size fitters are listed, each at most once; other
    // kinds just raise the flags. LayoutSettled and RunLayout rely on this when they cast every
    // controller that is no LayoutGroup to ContentSizeFitter.
    if (component.UiKind() == UIBehaviour::Kind::Canvas) {
        auto* canvas = static_cast<Canvas*>(&component);
        if (std::find(m_Canvases.begin(), m_Canvases.end(), canvas) == m_Canvases.end())
            m_Canvases.emplace_back(canvas);
    } else if (component.UiKind() == UIBehaviour::Kind::LayoutGroup ||
               component.UiKind() == UIBehaviour::Kind::ContentSizeFitter) {
        if (std::find(m_LayoutControllers.begin(), m_LayoutControllers.end(), &component) ==
            m_LayoutControllers.end())
            m_LayoutControllers.emplace_back(&component);
    }
    m_LayoutDirty = true;
    m_RedrawPending = true;
}

void UiSystem::Unregister(UIBehaviour& component) {
    if (component.UiKind() == UIBehaviour::Kind::Canvas)
        std::erase(m_Canvases, Handle<Canvas>(static_cast<Canvas*>(&component)));
    else
        std::erase(m_LayoutControllers, Handle<UIBehaviour>(&component));
    m_LayoutDirty = true;
    m_RedrawPending = true;
}

void UiSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Layout)
        RunLayout();
    else if (phase == FramePhase::Meshes)
        RunMeshes();
}

bool UiSystem::NeedsFrame() const {
    return m_GraphicsDirty || m_LayoutDirty || m_RedrawPending;
}

void UiSystem::ForceUpdateCanvases() {
    RunLayout();
    RunMeshes();
}

// Handles that have gone null are skipped, so const callers need no pruning first. Canvases with
// equal sorting order keep their order in m_Canvases, because only a strictly smaller order moves
// forward.
void UiSystem::SortedRootCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    for (const auto& handle : m_Canvases)
        if (Canvas* canvas = handle.Get(); canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            out.push_back(canvas);
    // A stable insertion sort: a handful of canvases, and no temporary buffer to allocate.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->SortingOrder() < out[j - 1]->SortingOrder(); --j)
            std::swap(out[j], out[j - 1]);
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    SortedRootCanvases(roots);
    return roots;
}

// ---- Layout -------------------------------------------------------------------------------------

void UiSystem::CalculateInputs(Transform& node, int axis) const {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    // Children come first, so that an element that sums up its children reads inputs already
    // computed for this axis.
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        CalculateInputs(*node.GetChild(i), axis);
    for (const auto& element : Node(object).layoutElements) {
        if (!element.Live())
            continue;
        if (axis == 0)
            element.component->CalculateLayoutInputHorizontal();
        else
            element.component->CalculateLayoutInputVertical();
    }
}

void UiSystem::ControlLayout(Transform& node, int axis) const {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    // Parents are handled before their children, the reverse of CalculateInputs: a group gives its
    // children their rectangles before those children arrange their own.
    const NodeInfo& info = Node(object);
    // Self controllers first (the fitter sizes the rect), then the group arranges the children.
    for (UIBehaviour* ui : info.ui)
        if (ui->UiKind() == UIBehaviour::Kind::ContentSizeFitter && ui->IsActiveAndEnabled()) {
            auto& fitter = static_cast<ContentSizeFitter&>(*ui);
            axis == 0 ? fitter.SetLayoutHorizontal() : fitter.SetLayoutVertical();
        }
    // A second loop rather than a second branch, since the group may stand before the fitter in
    // component order and would then arrange children in a rectangle not yet fitted.
    for (UIBehaviour* ui : info.ui)
        if (ui->UiKind() == UIBehaviour::Kind::LayoutGroup && ui->IsActiveAndEnabled()) {
            auto& group = static_cast<LayoutGroup&>(*ui);
            axis == 0 ? group.SetLayoutHorizontal() : group.SetLayoutVertical();
        }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        ControlLayout(*node.GetChild(i), axis);
}

// Runs in every layout phase, even a settled one, because this is where a new screen size or scale
// is noticed. On a 1080 x 1920 screen with scale 1.5 the rectangle becomes 720 x 1280 units, and
// the local scale of 1.5 brings it back to 1080 x 1920 pixels.
void UiSystem::FitRootCanvas(Canvas& canvas) {
    const Screen* screen = m_World.Service<Screen>();
    const Vector2 screenSize =
        screen ? Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}
               : Vector2{1080.0f, 1920.0f};
    const NodeInfo& info = Node(canvas.GetGameObject());
    float scale = 1.0f;
    for (UIBehaviour* ui : info.ui)
        if (ui->UiKind() == UIBehaviour::Kind::CanvasScaler && ui->IsActiveAndEnabled())
            scale = static_cast<CanvasScaler&>(*ui).ComputeScale(screenSize);
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    // The scale is a divisor below, so it has to be positive and finite.
    if (!(scale > 0.0f) || !std::isfinite(scale))
        scale = 1.0f;

    RectTransform* rect = info.rect;
    if (!rect)
        return;
    bool changed = false;
    // Calls a setter only for a value that differs. An unconditional write would set changed in
    // every frame, and layout would never be skipped.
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
    // Comes after anchors, pivot and size, which the position depends on. Under a parent an
    // anchored position of zero need not be the screen origin, so the world position is set
    // instead, keeping its z.
    if (!rect->Parent()) {
        set(rect->AnchoredPosition(), Vector2{}, [&](Vector2 v) { rect->SetAnchoredPosition(v); });
    } else if (const Vector3 position = rect->Position(); position.x != 0.0f || position.y != 0.0f) {
        rect->SetPosition({0.0f, 0.0f, position.z});
        changed = true;
    }
    if (changed)
        m_LayoutDirty = true;
}

bool UiSystem::LayoutSettled() {
    Prune(m_LayoutControllers);
    for (const auto& handle : m_LayoutControllers) {
        UIBehaviour* controller = handle.Get();
        // Inactive controllers take no part in layout, so a change in them does not call for a
        // pass.
        if (!controller->IsActiveAndEnabled())
            continue;
        if (controller->UiKind() == UIBehaviour::Kind::LayoutGroup) {
            if (!static_cast<LayoutGroup*>(controller)->Settled())
                return false;
        } else if (!static_cast<ContentSizeFitter*>(controller)->Settled()) {
            return false;
        }
    }
    return true;
}

// Fitting the roots comes first because it may raise m_LayoutDirty, which the next check reads.
void UiSystem::RunLayout() {
    Prune(m_Canvases);
    SortedRootCanvases(m_RootScratch);
    for (Canvas* canvas : m_RootScratch)
        FitRootCanvas(*canvas);
    if (!m_LayoutDirty && LayoutSettled())
        return;
    // Lowered before the passes, so a mark raised while they run is kept and leads to another pass
    // in the next layout phase.
    m_LayoutDirty = false;
    ++m_Stats.layoutPasses;
    // The horizontal axis is finished for all canvases before the vertical one starts, so heights
    // can be computed from final widths, as wrapped text needs.
    for (int axis = 0; axis < 2; ++axis)
        for (Canvas* canvas : m_RootScratch) {
            CalculateInputs(canvas->GetTransform(), axis);
            ControlLayout(canvas->GetTransform(), axis);
        }
    // Pruned again here, because a raised dirty flag skips LayoutSettled and its pruning, and the
    // loop below uses each handle unchecked. Remember comes after both axes, when the rectangles
    // are final for this pass.
    Prune(m_LayoutControllers);
    for (const auto& handle : m_LayoutControllers) {
        UIBehaviour* controller = handle.Get();
        if (controller->UiKind() == UIBehaviour::Kind::LayoutGroup)
            static_cast<LayoutGroup*>(controller)->Remember();
        else
            static_cast<ContentSizeFitter*>(controller)->Remember();
    }
    m_RedrawPending = true;
}

// ---- Meshes and drawing -------------------------------------------------------------------------

namespace detail {

// Where a node sits in the world, computed top-down with the same arithmetic as RectTransform
// (see its header), one step per node instead of a walk to the root for each.
struct UiPlacement {
    Vector3 position; // world position of the pivot
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Vector2 size; // rect size, 0 for a plain Transform
    Vector2 pivot;
    bool isRect = false;

    // The pivot's share of the scaled size is taken off its position to reach the lower corner.
    // Position 100, pivot 0.5, size 40 and scale 2 give x = 100 - 40 = 60 and width 80.
    Rect WorldRect() const {
        return {position.x - pivot.x * size.x * scale.x, position.y - pivot.y * size.y * scale.y,
                size.x * scale.x, size.y * scale.y};
    }
};

} // namespace detail

namespace {

using Placement = detail::UiPlacement;

// Combines a node's own values with its parent's placement. In a parent of width 200 with pivot
// 0.5, anchors 0 to 1 and size delta -20 give width 180; both anchors at 1 with anchored x -10
// give local x = -10 - 100 + 200 = 90, ten units inside the right edge.
Placement Place(const Transform& node, const RectTransform* rect, const Placement& parent) {
    Placement placed;
    Vector3 local;
    if (rect) {
        // A parent without a rectangle counts as size zero, so anchors have no effect: the size is
        // the size delta and the position the anchored position.
        const Vector2 parentSize = parent.isRect ? parent.size : Vector2{};
        placed.size = Vector2::Scale(rect->AnchorMax() - rect->AnchorMin(), parentSize) + rect->SizeDelta();
        placed.pivot = rect->Pivot();
        placed.isRect = true;
        Vector2 position = rect->AnchoredPosition();
        if (parent.isRect)
            position += Vector2::Scale(-parent.pivot, parentSize) +
                        Vector2::Scale(Vector2::Lerp(rect->AnchorMin(), rect->AnchorMax(), rect->Pivot()),
                                       parentSize);
        local = {position.x, position.y, 0.0f};
    } else {
        local = node.LocalPosition();
    }
    // The offset is scaled by the parent only; the node's own scale acts on its content and its
    // children.
    placed.position = parent.position + Vector3::Scale(parent.scale, local);
    placed.scale = Vector3::Scale(parent.scale, node.LocalScale());
    return placed;
}

// The placement of a walk's starting node's parent, computed the slow way once per walk.
Placement PlacementOfParent(const Transform& node) {
    Placement placed;
    const Transform* parent = node.Parent();
    // For a node at the top of the scene the defaults stand: unit scale and no rectangle to anchor
    // to.
    if (!parent)
        return placed;
    placed.position = parent->Position();
    placed.scale = parent->LossyScale();
    if (const RectTransform* rect = parent->GetGameObject().GetRectTransform()) {
        placed.size = rect->GetRect().Size();
        placed.pivot = rect->Pivot();
        placed.isRect = true;
    }
    return placed;
}

} // namespace

void UiSystem::RebuildWalk(Transform& node, const Placement& parent) {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    const NodeInfo& info = Node(object);
    const Placement placed = Place(node, info.rect, parent);
    for (UIBehaviour* ui : info.ui) {
        if (ui->UiKind() != UIBehaviour::Kind::Graphic || !ui->IsActiveAndEnabled())
            continue;
        auto& graphic = static_cast<Graphic&>(*ui);
        const Rect worldRect = placed.WorldRect();
        if (graphic.NeedsRebuild(worldRect, placed.scale.XY())) {
            graphic.RebuildAt(worldRect, placed.position, placed.scale, m_Helper);
            ++m_Stats.meshRebuilds;
        } else {
            // The mesh still fits, so a material change needs no rebuild: CollectWalk reads colour
            // and texture from the graphic each time.
            graphic.m_MaterialDirty = false;
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        RebuildWalk(*node.GetChild(i), placed);
}

void UiSystem::RunMeshes() {
    ++m_Stats.meshPhases;
    Prune(m_Canvases);
    SortedRootCanvases(m_RootScratch);
    for (Canvas* canvas : m_RootScratch)
        RebuildWalk(canvas->GetTransform(), PlacementOfParent(canvas->GetTransform()));
    m_GraphicsDirty = false;
    m_RedrawPending = false;
    // Comes last, since it may free node infos and the walks above must no longer hold references
    // to them.
    SweepNodes();
}

void UiSystem::SweepNodes() const {
    // Entries of objects no walk met since the previous sweep go (destroyed or long inactive
    // objects); the sweep runs only once the cache has grown well past what the walks use.
    std::size_t used = 0;
    for (const auto& info : m_NodeInfos)
        used += info->lastUsed == m_Generation ? 1 : 0;
    // With 100 entries used in this generation, nothing is dropped until the cache holds more than
    // 456.
    if (m_NodeInfos.size() > 2 * used + 256) {
        std::erase_if(m_NodeInfos, [&](const auto& info) { return info->lastUsed != m_Generation; });
        // Freed infos must not stay reachable, and linear probing allows no single gaps, so the
        // whole table is cleared and refilled. The stored object addresses serve only as keys here
        // and are not dereferenced, as some of the objects may be gone.
        std::fill(m_NodeSlots.begin(), m_NodeSlots.end(), NodeSlot{});
        for (const auto& info : m_NodeInfos)
            InsertSlot(info->object, info.get());
    }
    ++m_Generation;
}

// Alpha and clip are passed by value: a group or mask changes them for its own object and the
// subtree below, while siblings keep the parent's values.
void UiSystem::CollectWalk(Transform& node, const Placement& parent, float alpha, std::optional<Rect> clip,
                           std::vector<DrawCommand>& out) const {
    GameObject& object = node.GetGameObject();
    if (!object.ActiveInHierarchy())
        return;
    const NodeInfo& info = Node(object);
    const Placement placed = Place(node, info.rect, parent);
    bool hasGraphic = false;
    // All groups and masks of the object are applied before any graphic is emitted, so they affect
    // its graphics whatever the component order.
    for (UIBehaviour* ui : info.ui) {
        if (!ui->IsActiveAndEnabled())
            continue;
        switch (ui->UiKind()) {
        case UIBehaviour::Kind::CanvasGroup: {
            const auto& group = static_cast<const CanvasGroup&>(*ui);
            // Under an inherited alpha of 0.5, a group of 0.5 yields 0.25, or 0.5 if it ignores
            // its parents.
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
    // Zero alpha skips the graphics but not the children: a group further down that ignores its
    // parents can make its subtree visible again.
    if (hasGraphic && alpha > 0.0f)
        for (UIBehaviour* ui : info.ui) {
            if (ui->UiKind() != UIBehaviour::Kind::Graphic || !ui->IsActiveAndEnabled())
                continue;
            const auto& graphic = static_cast<const Graphic&>(*ui);
            if (graphic.m_WorldIndices.empty() || graphic.m_WorldVertices.empty() || graphic.m_Transparent)
                continue;
            const Color& tint = graphic.RendererColor();
            if (tint.a * alpha <= 0.0f)
                continue;
            // The mesh bounds are tested rather than the node's rectangle, because a mesh may
            // reach beyond it.
            if (clip && !graphic.m_MeshBounds.Overlaps(*clip))
                continue;
            DrawCommand command;
            command.vertices = &graphic.m_WorldVertices;
            command.indices = &graphic.m_WorldIndices;
            command.texture = graphic.MainTexture();
            if (!command.texture)
                command.texture = Texture2D::White();
            command.tint = {tint.r, tint.g, tint.b, tint.a * alpha};
            command.clip = clip;
            command.meshVersion = graphic.m_MeshVersion;
            out.push_back(std::move(command));
        }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        CollectWalk(*node.GetChild(i), placed, alpha, clip, out);
}

// Lists the meshes as the last meshes phase left them and runs neither phase itself, so changes
// made since then call for ForceUpdateCanvases or a frame first.
void UiSystem::CollectDrawCommands(std::vector<DrawCommand>& out) const {
    out.clear();
    SortedRootCanvases(m_RootScratch);
    for (Canvas* canvas : m_RootScratch)
        CollectWalk(canvas->GetTransform(), PlacementOfParent(canvas->GetTransform()), 1.0f, std::nullopt,
                    out);
}

std::vector<DrawCommand> UiSystem::CollectDrawCommands() const {
    std::vector<DrawCommand> commands;
    CollectDrawCommands(commands);
    return commands;
}

} // namespace Engine
