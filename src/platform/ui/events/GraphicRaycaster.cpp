/*
 * Hit-tests a canvas's graphics from the last drawn to the first, so that results come out
 * front-most first.
 */
#include "platform/ui/events/GraphicRaycaster.h"

#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/Graphic.h"

namespace Engine {

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPoint) const {
    std::vector<RaycastResult> results;
    const Canvas* canvas = GetComponent<Canvas>();
    if (!IsActiveAndEnabled() || !canvas || !canvas->IsActiveAndEnabled())
        return results;
    const std::vector<Graphic*> graphics = canvas->GraphicsInDrawOrder();
    // The test compares before it decrements, so three graphics give depths 2, 1, 0 and an empty
    // list never enters the body despite the unsigned counter.
    for (std::size_t depth = graphics.size(); depth-- > 0;) {
        Graphic& graphic = *graphics[depth];
        if (graphic.RaycastTarget() && graphic.ContainsScreenPoint(screenPoint) &&
            graphic.Raycast(screenPoint))
            results.push_back(
                {&graphic, &graphic.GetGameObject(), this, screenPoint, static_cast<int>(depth)});
    }
    return results;
}

} // namespace Engine
