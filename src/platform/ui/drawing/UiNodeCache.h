#pragma once

#include "platform/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class ICanvasRaycastFilter;
class ILayoutController;
class ILayoutElement;
class RectTransform;
class UIBehaviour;

// What the UI needs to know about one object's components, found once and kept until the
// object's components change (checked by count and by the id of the last one), so that the
// per-frame walks cast nothing. An open-addressing table (power-of-two size, linear probing)
// over entries that keep their address until a sweep drops them.
class UiNodeCache {
public:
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
        std::vector<Entry<ILayoutController>> layoutControllers;
    };

    const NodeInfo& Node(const GameObject& object) const;
    // Drops the entries no lookup asked for since the previous sweep (destroyed or long inactive
    // objects), once the cache has grown well past what the walks use.
    void Sweep() const;

private:
    struct Slot {
        const GameObject* object = nullptr;
        NodeInfo* info = nullptr;
    };
    NodeInfo& SlotFor(const GameObject& object) const;
    void Insert(const GameObject* object, NodeInfo* info) const;
    static void Refresh(NodeInfo& info, const GameObject& object);

    // Lookups fill the cache: logically constant, as reading an object changes nothing.
    mutable std::vector<Slot> m_Slots;
    mutable std::vector<std::unique_ptr<NodeInfo>> m_Infos;
    mutable std::uint64_t m_Generation = 1;
};

} // namespace Engine
