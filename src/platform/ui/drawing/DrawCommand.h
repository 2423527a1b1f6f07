#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/ui/drawing/Texture2D.h"
#include "platform/ui/drawing/UIVertex.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// One graphic ready to draw: its mesh in world coordinates (screen pixels, y up, origin at the
// bottom-left), the texture it samples, a tint that carries the canvas groups' alpha, and the
// screen rectangle it is clipped to (a scroll view's viewport), whose top and bottom edges may be
// soft: over the given distance from such an edge the graphic fades out toward it, linearly, to
// nothing at the edge. The canvas lists commands in hierarchy order, back to front; the renderer
// draws them as given.
struct DrawCommand {
    const std::vector<UIVertex>* vertices = nullptr;
    const std::vector<std::uint32_t>* indices = nullptr;
    std::shared_ptr<Texture2D> texture;
    Color tint = Color::White();
    std::optional<Rect> clip;
    float clipFadeTop = 0.0f;      // screen pixels below the clip's top edge
    float clipFadeBottom = 0.0f;   // screen pixels above the clip's bottom edge
    std::uint64_t meshVersion = 0; // changes whenever the vertices change
};

} // namespace Engine
