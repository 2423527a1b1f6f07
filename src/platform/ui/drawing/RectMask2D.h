#pragma once

#include "platform/core/Rect.h"
#include "platform/ui/drawing/ICanvasRaycastFilter.h"
#include "platform/ui/drawing/UIBehaviour.h"

#include <optional>

namespace Engine {

class Transform;
class RectTransform;

// Clips the drawing of its object's subtree (its own graphic included) to its world rectangle:
// the draw commands below it carry DrawCommand::clip, the intersection of all enabled masks
// above them. As a raycast filter it refuses points outside its rectangle, so what it hides
// cannot be hit. A scroll view puts one on its viewport.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    RectMask2D();

    RectTransform& GetRectTransform() const;
    // The clip rectangle in screen pixels (the object's world rect).
    Rect WorldClipRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    // The intersection of the enabled masks on this node and above it, none when no mask applies.
    static std::optional<Rect> ClipRectFor(const Transform& node);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
