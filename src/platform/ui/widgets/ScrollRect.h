#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/Task.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IFocusWithinHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IKeyHandler.h"
#include "platform/ui/events/IScrollHandler.h"

namespace Engine {

// Scrolls a content rectangle vertically inside a viewport (which carries the RectMask2D that
// clips it) by drag and mouse wheel. The content hangs from the top: with its pivot y at 1,
// anchored at the top of a viewport whose pivot y is 1 too, a local y of 0 shows it from its top
// and a larger y scrolls further down. Drags may pull the content a little past its ends; it
// springs back on release. Released with speed, it glides on and slows down until it stops, or
// until a press holds it.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IFocusWithinHandler,
                   public IKeyHandler {
public:
    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content) { m_Content = content; }
    // Without a viewport the scroll view's own rectangle is the view.
    RectTransform* Viewport() const { return m_Viewport.Get(); }
    void SetViewport(RectTransform* viewport) { m_Viewport = viewport; }

    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool inertia) { m_Inertia = inertia; }
    // Fraction of the speed kept after one second of gliding.
    float DecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }
    // Time in seconds the content takes, roughly, to spring back from past an end.
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds) { m_Elasticity = seconds; }
    // Content units moved per wheel line.
    float ScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float unitsPerLine) { m_ScrollSensitivity = unitsPerLine; }

    // Vertical speed of the content in its own units per second; positive scrolls down.
    float Velocity() const { return m_Velocity; }
    // Moves the content the least distance that shows the whole child (a descendant of the
    // content) inside the view, its top first when it is taller than the view, within the
    // content's ends; a glide stops. Reads world rectangles: call it on a laid-out page.
    void ScrollIntoView(const RectTransform& child);
    // Keyboard focus inside the content scrolls it into view.
    void OnDescendantFocused(const GameObject& focused) override;
    // While focus is inside: Up and Down scroll by a tenth of the view, Page Up and Page Down by
    // most of it, Home and End to the ends. Keys the focused control used never get here.
    bool OnKey(const KeyEvent& event) override;

    // True while a drag holds the content or it still glides or springs back.
    bool NeedsFrame() const { return m_Dragging || m_Moving; }

    // A press on the view stops a glide.
    void OnInitializePotentialDrag(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnScroll(const PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    Task Motion();
    void KeepMoving();
    // How far, in content units, the content at height y must move to lie within its bounds.
    float OffsetAt(float y) const;
    float ScreenPixelsPerUnit() const;
    float ViewHeight() const;
    const RectTransform* View() const;
    float ContentY() const { return m_Content->AnchoredPosition().y; }
    void SetContentY(float y);

    Handle<RectTransform> m_Content;
    Handle<RectTransform> m_Viewport;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_Elasticity = 0.1f;
    float m_ScrollSensitivity = 100.0f;

    bool m_Dragging = false;
    bool m_Moving = false;
    float m_Velocity = 0.0f;
    float m_PointerStartY = 0.0f;
    float m_ContentStartY = 0.0f;
    float m_PreviousY = 0.0f;
};

} // namespace Engine
