#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/drawing/ICanvasRaycastFilter.h"
#include "platform/ui/drawing/Texture2D.h"
#include "platform/ui/drawing/UIBehaviour.h"
#include "platform/ui/drawing/UIVertex.h"
#include "platform/ui/drawing/UiPlacement.h"
#include "platform/ui/drawing/VertexHelper.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Canvas;

// Base of everything the UI draws: a coloured mesh over a texture, placed by the RectTransform
// of its object (a graphic lives on a UI object, see Scene::CreateUiObject) under a Canvas.
//
// Mesh. The UI system calls OnPopulateMesh in the meshes phase of a frame when the graphic is
// dirty (SetVerticesDirty / SetAllDirty) or when its world rectangle or scale changed since the
// last build; a graphic that changed nothing is not rebuilt. OnPopulateMesh builds the mesh in
// the graphic's local space: canvas units, origin at the RectTransform's pivot, so that the own
// rect is GetRectTransform().GetRect(). The system keeps the result in world coordinates (screen
// pixels, y up) for drawing. A subclass overrides OnPopulateMesh and MainTexture (for example a
// polygon with per-corner factors, reading its rect size each frame in Update).
//
// Dirty marks are a no-op while the graphic is not active and enabled; enabling it marks it all
// dirty. Draw order is hierarchy order (a parent before its children, children in order).
//
// A subclass that overrides OnEnable or OnDisable calls Graphic's too (they set the dirty marks
// and tell the UI system); Update and Start are free for it (a frame step reading the rect size).
//
// Colour. GetColor() is the graphic's own colour, baked into the vertex colours by the default
// meshes (changing it rebuilds the mesh). RendererColor() is an extra tint multiplied in at draw
// time without any rebuild (what a Selectable's colour block and fades use); the canvas groups'
// alpha multiplies it too.
class Graphic : public UIBehaviour, public ICanvasRaycastFilter {
public:
    Graphic();
    ~Graphic() override;

    const Color& GetColor() const { return m_Color; }
    // Marks the vertices dirty when the colour changes.
    void SetColor(const Color& color);

    // Draw-time tint (white by default): no rebuild, only a redraw.
    const Color& RendererColor() const { return m_RendererColor; }
    void SetRendererColor(const Color& color);

    // Whether the graphic takes part in raycasts at all.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool raycastTarget) { m_RaycastTarget = raycastTarget; }

    // The texture the mesh samples. Default: Texture2D::White().
    virtual std::shared_ptr<Texture2D> MainTexture() const;

    void SetVerticesDirty();
    void SetMaterialDirty();
    // Vertices, material and layout.
    void SetAllDirty();
    // Tells the layout around this graphic that its preferred size may have changed.
    void SetLayoutDirty();
    bool VerticesDirty() const { return m_VerticesDirty; }
    bool MaterialDirty() const { return m_MaterialDirty; }

    RectTransform& GetRectTransform() const;
    // The nearest canvas on this object or above it, and the top-most one (the screen canvas).
    Canvas* GetCanvas() const;
    Canvas* RootCanvas() const;

    // Hit-test filter of this graphic alone (default: true). screenPoint in screen pixels.
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
    // Grows (negative) or shrinks (positive) the area that takes the pointer, edge by edge: left,
    // bottom, right, top, in the graphic's own units. A control drawn small can take presses on
    // a larger area, up to its neighbours.
    const Vector4& RaycastPadding() const { return m_RaycastPadding; }
    void SetRaycastPadding(const Vector4& padding) { m_RaycastPadding = padding; }
    // The world rectangle with the raycast padding applied.
    Rect HitRect() const;
    // True when the point lies inside the hit rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The full hit test a raycaster uses after ContainsScreenPoint: the graphic must be active and
    // enabled, and every enabled filter on its object and its ancestors (up to and including the
    // root canvas object) must accept the point: this graphic's IsRaycastLocationValid, the
    // filters of ancestor graphics, canvas groups that do not block raycasts (up to one that
    // ignores parent groups), and rect masks the point lies outside of.
    bool Raycast(Vector2 screenPoint) const;

    // The mesh as last built, in world coordinates (screen pixels, y up); empty before the first
    // build. MeshVersion() changes on every rebuild and is unique over all graphics.
    const std::vector<UIVertex>& WorldVertices() const { return m_WorldVertices; }
    const std::vector<std::uint32_t>& WorldIndices() const { return m_WorldIndices; }
    std::uint64_t MeshVersion() const { return m_MeshVersion; }
    // How many times the mesh was rebuilt (tests, benchmarks).
    std::uint64_t RebuildCount() const { return m_RebuildCount; }

    // The world-space bounds of the built mesh, and whether every vertex of it is transparent
    // (an invisible hit surface: nothing to draw).
    const Rect& MeshBounds() const { return m_MeshBounds; }
    bool MeshTransparent() const { return m_Transparent; }

    // Rebuilds the mesh now, whatever the dirty marks say.
    void Rebuild();
    // The meshes phase's step: rebuilds when dirty or placed otherwise than at the last build,
    // and says so; else only the material mark is settled.
    bool RebuildIfChanged(const UiPlacement& placed, VertexHelper& helper);

protected:
    // Default: the rect as one quad (bottom-left, top-left, top-right, bottom-right) in the
    // graphic's colour, uvs (0,0) to (1,1).
    virtual void OnPopulateMesh(VertexHelper& vertexHelper);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RebuildAt(const Rect& worldRect, Vector3 worldPivot, Vector3 worldScale, VertexHelper& helper);

    Color m_Color = Color::White();
    Color m_RendererColor = Color::White();
    Vector4 m_RaycastPadding;
    bool m_RaycastTarget = true;
    bool m_VerticesDirty = false;
    bool m_MaterialDirty = false;

    std::vector<UIVertex> m_WorldVertices;
    std::vector<std::uint32_t> m_WorldIndices;
    Rect m_BuiltRect;
    Vector2 m_BuiltScale;
    Rect m_MeshBounds;
    bool m_Built = false;
    bool m_Transparent = false; // every vertex has alpha 0: nothing to draw
    std::uint64_t m_MeshVersion = 0;
    std::uint64_t m_RebuildCount = 0;
};

// Custom graphics derive from the maskable graphic; every Graphic is clipped by the RectMask2Ds above it.
using MaskableGraphic = Graphic;

} // namespace Engine
