#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

#include <algorithm>
#include <vector>

namespace Engine {

// A handler counts only while it could run: a behaviour must be enabled on an active object.
template <class Handler>
std::vector<Handler*> LiveHandlers(const GameObject& object) {
    std::vector<Handler*> live;
    if (!object.ActiveInHierarchy())
        return live;
    for (Handler* handler : object.GetComponents<Handler>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(handler);
        if (!behaviour || behaviour->IsActiveAndEnabled())
            live.push_back(handler);
    }
    return live;
}

// The object itself or its nearest ancestor with a live handler, or none.
template <class Handler>
GameObject* NearestHandler(GameObject* start) {
    for (Transform* node = start ? &start->GetTransform() : nullptr; node; node = node->Parent())
        if (!LiveHandlers<Handler>(node->GetGameObject()).empty())
            return &node->GetGameObject();
    return nullptr;
}

// Calls `call` on every live handler of the object; one handler may switch off the next, so
// liveness is asked again before each call.
template <class Handler, class Call>
void ForEachLiveHandler(const Handle<GameObject>& target, const Call& call) {
    if (!target)
        return;
    for (Handler* handler : LiveHandlers<Handler>(*target)) {
        const auto live = LiveHandlers<Handler>(*target);
        if (std::find(live.begin(), live.end(), handler) != live.end())
            call(*handler);
    }
}

} // namespace Engine
