#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace Engine {

class Graphic;
class GraphicRaycaster;

// One graphic under a screen point, as a raycaster reports it. The handles read as none once the
// graphic or its object is destroyed, so a result kept across frames never dangles.
struct RaycastResult {
    Handle<Graphic> graphic;
    Handle<GameObject> gameObject;
    Handle<const GraphicRaycaster> module;
    Vector2 screenPosition;
    // Draw position within its canvas: higher is drawn later, in front.
    int depth = 0;

    bool IsValid() const { return gameObject != nullptr; }
};

} // namespace Engine
