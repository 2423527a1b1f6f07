#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/events/RaycastResult.h"

#include <vector>

namespace Engine {

// Finds the graphics of its canvas under a screen point. It sits on a root canvas (the graphics
// of canvases nested below it are its own too); the event system asks the root canvases' ones
// front to back, and a drop test takes the first one in the scene.
class GraphicRaycaster : public Behaviour {
public:
    // Every active, enabled raycast-target graphic of this canvas whose world rectangle contains
    // the point and that every hit-test filter on its way up lets through (a canvas group that
    // does not block raycasts, a mask that clips the point away, the graphic's own test), front-
    // most first. Empty while the raycaster or its canvas is off.
    std::vector<RaycastResult> Raycast(Vector2 screenPoint) const;
};

} // namespace Engine
