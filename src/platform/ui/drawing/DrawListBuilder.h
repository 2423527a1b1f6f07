#pragma once

#include "platform/core/Rect.h"
#include "platform/ui/drawing/DrawCommand.h"

#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class Transform;
class UiRegistry;
struct UiPlacement;

// The draw list covers the given root canvases in order and, inside each, the active and enabled
// graphics in hierarchy order, skipping those whose effective canvas-group alpha (times the
// renderer colour's alpha) is 0, those with an empty or wholly transparent mesh (every vertex
// alpha 0: an invisible hit surface) and those wholly outside their clip. Each command's tint is
// the graphic's renderer colour with the groups' alpha multiplied in, its clip the intersection
// of the rect masks above it. The commands point into the graphics' meshes: draw them at once,
// never keep them across frames.
class DrawListBuilder {
public:
    explicit DrawListBuilder(const UiRegistry& registry) : m_Registry(registry) {}

    // Into a caller's vector, reusing its storage.
    void Collect(const std::vector<Canvas*>& roots, std::vector<DrawCommand>& out) const;

private:
    void Walk(Transform& node, const UiPlacement& parent, float alpha, std::optional<Rect> clip,
              std::vector<DrawCommand>& out) const;

    const UiRegistry& m_Registry;
};

} // namespace Engine
