#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/ui/drawing/DrawCommand.h"

#include <optional>
#include <vector>

namespace Engine {

class Canvas;
class RectMask2D;
class Transform;
class UiRegistry;
struct UiPlacement;

// The draw list covers the given root canvases in order and, inside each, the active and enabled
// graphics in hierarchy order, skipping those whose effective canvas-group alpha (times the
// renderer colour's alpha) is 0, those with an empty or wholly transparent mesh (every vertex
// alpha 0: an invisible hit surface) and those wholly outside their clip. Each command's tint is
// the graphic's renderer colour with the groups' alpha multiplied in, its clip the intersection
// of the rect masks above it; each of its top and bottom edges fades as the mask that set that
// edge says (see RectMask2D). The commands point into the graphics' meshes: draw them at once,
// never keep them across frames.
class DrawListBuilder {
public:
    explicit DrawListBuilder(const UiRegistry& registry) : m_Registry(registry) {}

    // Into a caller's vector, reusing its storage.
    void Collect(const std::vector<Canvas*>& roots, std::vector<DrawCommand>& out) const;

private:
    struct Clip {
        Rect rect;
        float fadeTop = 0.0f;
        float fadeBottom = 0.0f;
    };

    void Walk(Transform& node, const UiPlacement& parent, float alpha, std::optional<Clip> clip,
              std::vector<DrawCommand>& out) const;
    // The clip of one mask on `node`, placed at `placed`, with its soft edges.
    Clip MaskClip(const Transform& node, const RectMask2D& mask, const UiPlacement& placed) const;
    // How far, in screen pixels, the active children of `node` reach above and below `rect`.
    Vector2 ChildrenOverhang(const Transform& node, const UiPlacement& placed, const Rect& rect) const;
    static Clip Narrowed(const std::optional<Clip>& outer, const Clip& inner);

    const UiRegistry& m_Registry;
};

} // namespace Engine
