#pragma once

#include "platform/ui/drawing/DrawCommand.h"

#include <functional>
#include <vector>

namespace Engine {

// Hands the backend the frame's draw commands, back to front (the canvas's collected commands).
// The commands point into the graphics' meshes, so they are drawn at once and never kept.
using DrawSource = std::function<std::vector<DrawCommand>()>;

} // namespace Engine
