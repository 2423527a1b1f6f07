/*
 * Holds the registered canvases and layout controllers behind handles. Adding or removing either
 * raises the layout and redraw marks, even when the list stays the same. Dead entries are dealt
 * with on reading: LayoutControllers erases them, while SortedRootCanvases passes over them and
 * leaves its list alone.
 */
#include "platform/ui/drawing/UiRegistry.h"

#include "platform/ui/drawing/Canvas.h"

#include <algorithm>

namespace Engine {

void UiRegistry::AddCanvas(Canvas& canvas) {
    if (std::find(m_Canvases.begin(), m_Canvases.end(), &canvas) == m_Canvases.end())
        m_Canvases.emplace_back(&canvas);
    m_LayoutDirty = true;
    m_RedrawPending = true;
}

void UiRegistry::RemoveCanvas(Canvas& canvas) {
    std::erase(m_Canvases, Handle<Canvas>(&canvas));
    m_LayoutDirty = true;
    m_RedrawPending = true;
}

void UiRegistry::AddLayoutController(UIBehaviour& owner, ILayoutController& controller) {
    // The owner is the key, so adding it again keeps the controller pointer stored first.
    const bool known = std::any_of(m_LayoutControllers.begin(), m_LayoutControllers.end(),
                                   [&](const LayoutControllerEntry& entry) { return entry.owner == &owner; });
    if (!known)
        m_LayoutControllers.push_back({Handle<UIBehaviour>(&owner), &controller});
    m_LayoutDirty = true;
    m_RedrawPending = true;
}

void UiRegistry::RemoveLayoutController(UIBehaviour& owner) {
    std::erase_if(m_LayoutControllers,
                  [&](const LayoutControllerEntry& entry) { return entry.owner == &owner; });
    m_LayoutDirty = true;
    m_RedrawPending = true;
}

const std::vector<UiRegistry::LayoutControllerEntry>& UiRegistry::LayoutControllers() {
    // The controller is a raw pointer, so entries whose owner is gone must go before a caller can
    // follow it.
    std::erase_if(m_LayoutControllers, [](const LayoutControllerEntry& entry) { return !entry.owner; });
    return m_LayoutControllers;
}

// Only a strictly smaller order swaps, so equal ones keep registration order: 2, 0, 2, 1 becomes
// 0, 1, 2, 2 with the first 2 still ahead.
void UiRegistry::SortedRootCanvases(std::vector<Canvas*>& out) const {
    out.clear();
    for (const auto& handle : m_Canvases)
        if (Canvas* canvas = handle.Get(); canvas && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
            out.push_back(canvas);
    // A stable insertion sort: a handful of canvases, and no temporary buffer to allocate.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->SortingOrder() < out[j - 1]->SortingOrder(); --j)
            std::swap(out[j], out[j - 1]);
}

} // namespace Engine
