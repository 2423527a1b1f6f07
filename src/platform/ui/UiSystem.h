#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FrameSystem.h"
#include "platform/scene/Handle.h"
#include "platform/ui/drawing/DrawCommand.h"
#include "platform/ui/drawing/VertexHelper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class World;
class GameObject;
class ICanvasRaycastFilter;
class ILayoutElement;
class RectTransform;
class Transform;
class Canvas;
class Graphic;
class UIBehaviour;
namespace detail {
struct UiPlacement;
}

// The UI's frame system, one per world. Layout phase: every root canvas is fitted to the screen
// (see Canvas, CanvasScaler), then the layout groups and content size fitters run, but only when
// something they depend on changed (a dirty mark, a child added, removed, (de)activated or
// resized, a size or scale change). Meshes phase: the graphics whose mesh is dirty or whose world
// rectangle or scale changed are rebuilt; the others are left alone. A frame in which nothing
// changed walks the canvases once, compares, and allocates nothing.
//
// The draw list (CollectDrawCommands) covers the active, enabled root canvases in ascending
// sorting order and, inside each, the active and enabled graphics in hierarchy order, skipping
// those whose effective canvas-group alpha (times the renderer colour's alpha) is 0, those with
// an empty or wholly transparent mesh (every vertex alpha 0: an invisible hit surface) and those
// wholly outside their clip. Each command's tint is the graphic's renderer colour with the groups'
// alpha multiplied in, its clip the intersection of the rect masks above it. The commands point
// into the graphics' meshes: draw them at once, never keep them across frames.
class UiSystem final : public FrameSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The world's UI system, created and added to the world's frame systems on first call.
    static UiSystem& Install(World& world);
    // The installed one, or none.
    static UiSystem* Find(const World& world);

    void RunPhase(FramePhase phase) override;
    // True while a graphic, a layout or the draw list is dirty.
    bool NeedsFrame() const override;

    std::vector<DrawCommand> CollectDrawCommands() const;
    // The same into a caller's vector, reusing its storage.
    void CollectDrawCommands(std::vector<DrawCommand>& out) const;

    // The active, enabled root canvases in draw order.
    std::vector<Canvas*> RootCanvases() const;

    // Runs the layout and meshes phases now, outside a frame (Unity's ForceUpdateCanvases):
    // for code that reads laid-out positions right after building a page.
    void ForceUpdateCanvases();

    // Counters for tests and benchmarks.
    struct Stats {
        std::uint64_t layoutPasses = 0; // layout passes that ran (not skipped as settled)
        std::uint64_t meshRebuilds = 0; // graphic meshes rebuilt
        std::uint64_t meshPhases = 0;   // meshes phases run
    };
    const Stats& GetStats() const { return m_Stats; }

    // Dirty notifications from the UI components (they call these themselves).
    void MarkGraphicsDirty() { m_GraphicsDirty = true; }
    void MarkLayoutDirty() { m_LayoutDirty = true; }
    void MarkRedraw() { m_RedrawPending = true; }
    void Register(UIBehaviour& component);
    void Unregister(UIBehaviour& component);

    // What the UI layer needs to know about one object's components, found once and kept until
    // the object's components change (checked by count and by the id of the last one), so that
    // the per-frame walks cast nothing. For the components of this folder.
    struct NodeInfo {
        template <class T>
        struct Entry {
            T* component;
            const Behaviour* behaviour; // none when the component is no behaviour (always live)
            bool Live() const { return !behaviour || behaviour->IsActiveAndEnabled(); }
        };
        std::uint64_t objectId = 0;
        std::size_t componentCount = 0;
        std::uint64_t lastComponentId = 0;
        std::uint64_t lastUsed = 0;
        const GameObject* object = nullptr;
        RectTransform* rect = nullptr;
        std::vector<UIBehaviour*> ui; // in component order
        std::vector<Entry<ILayoutElement>> layoutElements;
        std::vector<Entry<ICanvasRaycastFilter>> raycastFilters;
    };
    const NodeInfo& Node(const GameObject& object) const;
    // The node info through the current world's UI system.
    static const NodeInfo& NodeOf(const GameObject& object);

private:
    void RunLayout();
    void RunMeshes();
    void FitRootCanvas(Canvas& canvas);
    void SortedRootCanvases(std::vector<Canvas*>& out) const;
    void RebuildWalk(Transform& node, const detail::UiPlacement& parent);
    void CollectWalk(Transform& node, const detail::UiPlacement& parent, float alpha,
                     std::optional<Rect> clip, std::vector<DrawCommand>& out) const;
    bool LayoutSettled();
    void CalculateInputs(Transform& node, int axis) const;
    void ControlLayout(Transform& node, int axis) const;
    void SweepNodes() const;

    World& m_World;
    std::vector<Handle<Canvas>> m_Canvases;
    std::vector<Handle<UIBehaviour>> m_LayoutControllers;
    mutable std::vector<Canvas*> m_RootScratch;
    VertexHelper m_Helper;
    // The node cache: an open-addressing table (power-of-two size, linear probing) over node
    // infos that keep their address until a sweep drops them.
    struct NodeSlot {
        const GameObject* object = nullptr;
        NodeInfo* info = nullptr;
    };
    NodeInfo& NodeSlotFor(const GameObject& object) const;
    void InsertSlot(const GameObject* object, NodeInfo* info) const;
    mutable std::vector<NodeSlot> m_NodeSlots;
    mutable std::vector<std::unique_ptr<NodeInfo>> m_NodeInfos;
    mutable std::uint64_t m_Generation = 1;
    bool m_GraphicsDirty = true;
    bool m_LayoutDirty = true;
    bool m_RedrawPending = true;
    Vector2 m_LastScreen{-1.0f, -1.0f};
    Stats m_Stats;
};

} // namespace Engine
