/*
 * Remembers which UI components each object has, so that repeated lookups need no dynamic casts. A
 * hash table keyed by object address points to separately allocated records; Node finds or makes a
 * record, refreshes it when the object no longer matches it, and stamps it with the current
 * generation. Sweep can then tell the records used since the previous sweep from the stale ones,
 * and starts the next generation.
 */
#include "platform/ui/drawing/UiNodeCache.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/ICanvasRaycastFilter.h"
#include "platform/ui/drawing/ILayoutController.h"
#include "platform/ui/drawing/ILayoutElement.h"
#include "platform/ui/drawing/UIBehaviour.h"

#include <algorithm>

namespace Engine {

namespace {

std::size_t SlotHash(const GameObject* object, std::size_t mask) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    // Drops the low address bits, which alignment tends to make equal, and takes the better mixed
    // upper half of the product. The mask replaces a modulo only because the table size is a power
    // of two.
    return static_cast<std::size_t>(((bits >> 4) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

} // namespace

void UiNodeCache::Insert(const GameObject* object, NodeInfo* info) const {
    const std::size_t mask = m_Slots.size() - 1;
    std::size_t slot = SlotHash(object, mask);
    // Ends because the table is kept at most half full, so a free slot always exists.
    while (m_Slots[slot].object)
        slot = (slot + 1) & mask;
    m_Slots[slot] = {object, info};
}

UiNodeCache::NodeInfo& UiNodeCache::SlotFor(const GameObject& object) const {
    if (!m_Slots.empty()) {
        const std::size_t mask = m_Slots.size() - 1;
        for (std::size_t slot = SlotHash(&object, mask); m_Slots[slot].object; slot = (slot + 1) & mask)
            if (m_Slots[slot].object == &object)
                return *m_Slots[slot].info;
    }
    // A new entry; keep the table at most half full.
    if ((m_Infos.size() + 1) * 2 > m_Slots.size()) {
        // A slot depends on the table size, so growing empties the table and inserts every record
        // again. With 64 slots, the 33rd record doubles it to 128.
        m_Slots.assign(std::max<std::size_t>(64, m_Slots.size() * 2), Slot{});
        for (const auto& info : m_Infos)
            Insert(info->object, info.get());
    }
    // Each record has its own allocation, so slots and references already handed out stay valid
    // when the list grows.
    m_Infos.push_back(std::make_unique<NodeInfo>());
    NodeInfo* info = m_Infos.back().get();
    info->object = &object;
    Insert(&object, info);
    return *info;
}

const UiNodeCache::NodeInfo& UiNodeCache::Node(const GameObject& object) const {
    NodeInfo& info = SlotFor(object);
    const auto& components = object.Components();
    const std::uint64_t lastId = components.empty() ? 0 : components.back()->GetInstanceID();
    info.lastUsed = m_Generation;
    // A different object id means that another object now lives at a remembered address; the count
    // and last id show components added at the end or removed.
    if (info.objectId != object.GetInstanceID() || info.componentCount != components.size() ||
        info.lastComponentId != lastId)
        Refresh(info, object);
    return info;
}

void UiNodeCache::Refresh(NodeInfo& info, const GameObject& object) {
    const auto& components = object.Components();
    info.objectId = object.GetInstanceID();
    info.componentCount = components.size();
    info.lastComponentId = components.empty() ? 0 : components.back()->GetInstanceID();
    info.rect = object.GetRectTransform();
    info.ui.clear();
    info.layoutElements.clear();
    info.raycastFilters.clear();
    info.layoutControllers.clear();
    for (const auto& component : components) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (auto* ui = dynamic_cast<UIBehaviour*>(component.get()))
            info.ui.push_back(ui);
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get()))
            info.layoutElements.push_back({element, behaviour});
        if (auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component.get()))
            info.raycastFilters.push_back({filter, behaviour});
        if (auto* controller = dynamic_cast<ILayoutController*>(component.get()))
            info.layoutControllers.push_back({controller, behaviour});
    }
}

void UiNodeCache::Sweep() const {
    std::size_t used = 0;
    for (const auto& info : m_Infos)
        used += info->lastUsed == m_Generation ? 1 : 0;
    // Stale records are tolerated up to a margin, so that the table is not rebuilt at every sweep:
    // with 100 in use, nothing is dropped until there are more than 456.
    if (m_Infos.size() > 2 * used + 256) {
        std::erase_if(m_Infos, [&](const auto& info) { return info->lastUsed != m_Generation; });
        // All slots are refilled, as some still point to erased records and emptying just those
        // would cut the probe runs that lead to others.
        std::fill(m_Slots.begin(), m_Slots.end(), Slot{});
        for (const auto& info : m_Infos)
            Insert(info->object, info.get());
    }
    ++m_Generation;
}

} // namespace Engine
