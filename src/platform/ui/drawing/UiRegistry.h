#pragma once

#include "platform/scene/Handle.h"
#include "platform/ui/drawing/UiNodeCache.h"

#include <vector>

namespace Engine {

class Canvas;
class ILayoutController;
class UIBehaviour;

// What the UI components tell the UI system, and what its phases read back: the dirty marks,
// the enabled canvases and layout controllers, and the node cache. The components reach it
// through UIBehaviour; it knows nothing of the phases that read it.
class UiRegistry {
public:
    struct LayoutControllerEntry {
        Handle<UIBehaviour> owner;
        ILayoutController* controller;
    };

    void MarkGraphicsDirty() { m_GraphicsDirty = true; }
    void MarkLayoutDirty() { m_LayoutDirty = true; }
    void MarkRedraw() { m_RedrawPending = true; }
    bool GraphicsDirty() const { return m_GraphicsDirty; }
    bool LayoutDirty() const { return m_LayoutDirty; }
    bool RedrawPending() const { return m_RedrawPending; }
    // The layout pass starts: marks made while it runs call for another pass.
    void ClearLayoutDirty() { m_LayoutDirty = false; }
    // The meshes phase ran: nothing waits to be built or drawn.
    void MeshesDone() {
        m_GraphicsDirty = false;
        m_RedrawPending = false;
    }

    // Enabled canvases and layout controllers register themselves, and unregister when disabled.
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddLayoutController(UIBehaviour& owner, ILayoutController& controller);
    void RemoveLayoutController(UIBehaviour& owner);
    // The live ones, destroyed ones dropped.
    const std::vector<LayoutControllerEntry>& LayoutControllers();

    // The active, enabled root canvases in ascending sorting order (stable), into `out`.
    void SortedRootCanvases(std::vector<Canvas*>& out) const;

    const UiNodeCache::NodeInfo& Node(const GameObject& object) const { return m_Nodes.Node(object); }
    const UiNodeCache& Nodes() const { return m_Nodes; }

private:
    std::vector<Handle<Canvas>> m_Canvases;
    std::vector<LayoutControllerEntry> m_LayoutControllers;
    UiNodeCache m_Nodes;
    bool m_GraphicsDirty = true;
    bool m_LayoutDirty = true;
    bool m_RedrawPending = true;
};

} // namespace Engine
