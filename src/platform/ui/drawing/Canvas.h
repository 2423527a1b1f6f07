#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/UIBehaviour.h"

#include <vector>

namespace Engine {

class Graphic;

// The root of a UI tree. A canvas with no canvas above it is a root canvas: a screen overlay
// whose world coordinates are screen pixels, y up, origin at the bottom-left. In each layout
// phase the UI system places a root canvas's RectTransform over the screen: anchors and pivot
// (0, 0) at the origin, size = screen size / scale, local scale = scale, where the scale comes
// from a CanvasScaler on the same object (1 without one). Root canvases draw in ascending
// SortingOrder (ties: the one enabled first draws first); inside a canvas, hierarchy order.
// A canvas below another one is drawn inline as part of its root's hierarchy.
class Canvas : public UIBehaviour {
public:
    Canvas();
    ~Canvas() override;

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);

    bool IsRootCanvas() const;
    // The top-most enabled canvas on this object or above it (itself for a root canvas).
    Canvas* RootCanvas() const;
    // Screen pixels per canvas unit (the root canvas's local scale).
    float ScaleFactor() const;

    RectTransform& GetRectTransform() const;

    // The active and enabled graphics below this canvas (itself included), in draw order, back to
    // front: what a raycaster walks (front-most = last). The index is the graphic's depth.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    void GraphicsInDrawOrder(std::vector<Graphic*>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_SortingOrder = 0;
};

} // namespace Engine
