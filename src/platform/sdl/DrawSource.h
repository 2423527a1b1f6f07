#pragma once

#include "platform/ui/drawing/DrawCommand.h"

#include <functional>
#include <vector>

namespace Engine {

// Fills the backend's list with the frame's draw commands, back to front (the canvas's collected
// commands); the list is the backend's own, cleared and refilled each frame so that a steady frame
// allocates nothing. The commands point into the graphics' meshes, so they are drawn at once and
// never kept.
using DrawSource = std::function<void(std::vector<DrawCommand>&)>;

} // namespace Engine
