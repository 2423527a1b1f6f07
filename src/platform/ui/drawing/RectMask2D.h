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
//
// With a softness, the top and bottom edges are soft instead of a hard cut: what lies within that
// many canvas units of an edge fades out toward it, so that a glyph row cut by the edge dissolves
// rather than shows a sliver. An edge fades only over as much as the mask's children reach past
// it (a scroll view's content at its top shows its first row unfaded).
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    RectMask2D();

    // The fade length at the top and bottom edges in canvas units (0: hard edges).
    float Softness() const { return m_Softness; }
    void SetSoftness(float softness);

    RectTransform& GetRectTransform() const;
    // The clip rectangle in screen pixels (the object's world rect).
    Rect WorldClipRect() const;

    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    // The intersection of the enabled masks on this node and above it, none when no mask applies.
    static std::optional<Rect> ClipRectFor(const Transform& node);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Softness = 0.0f;
};

} // namespace Engine
