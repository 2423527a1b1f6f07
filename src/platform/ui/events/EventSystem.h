#pragma once

#include "platform/device/KeyEvent.h"
#include "platform/device/PointerEvent.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FrameSystem.h"
#include "platform/scene/Handle.h"
#include "platform/ui/events/KeyboardFocus.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"

#include <map>
#include <optional>
#include <vector>

namespace Engine {

// Turns the queued raw pointer events into presses, clicks, drags and wheel scrolls of the UI,
// and the queued keys into focus moves and key presses (KeyboardFocus). Placed once in the scene;
// while enabled it takes part in the input phase of every frame.
//
// A press goes to the nearest ancestor-or-self of the front-most hit that handles pointer-down;
// the click candidate is the nearest one that handles click, the drag candidate the nearest one
// that handles drag (told so at once, to stop a glide). Once the pointer has moved the drag threshold (scaled
// by the pressed canvas) from the press point, the drag begins and its first drag step follows at once; the
// click is cancelled, and a press object other than the dragged one gets its pointer-up then,
// so that a button inside a scroll view lets go of its pressed look. A release sends pointer-up,
// then the click (released over the same click handler, no drag), then end-drag.
class EventSystem : public Behaviour, public FrameSystem {
public:
    ~EventSystem() override;

    // Drag threshold in reference pixels; multiplied by the scale of the canvas that was pressed.
    float PixelDragThreshold() const { return m_PixelDragThreshold; }
    void SetPixelDragThreshold(float pixels) { m_PixelDragThreshold = pixels; }

    void RunPhase(FramePhase phase) override;
    bool NeedsFrame() const override;

    // Every graphic under the point over all enabled raycasters, front-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    // The keyboard's focus (see KeyboardFocus): queued keys go to it after the pointer events of
    // the frame; a press moves focus to the control pressed, unshown.
    KeyboardFocus& Focus() { return m_Focus; }
    const KeyboardFocus& Focus() const { return m_Focus; }

    // A screen reader acting on one object: the focus moves there, then the key that does the act
    // (none when the reader only moved to it) goes to it. Queued with the frame's other input and
    // taken in order, after the keyboard's keys: a reader's presses that land between two frames
    // each reach their own object, where focusing at once would send every queued key to the
    // last one focused. An object gone, hidden or unable to take focus by then (on a page that
    // leaves) is skipped, as a tap on it would be.
    void ActOn(GameObject& object, std::optional<KeyEvent> key);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
        float dragThreshold = 0.0f;
    };

    struct ReaderAct {
        Handle<GameObject> object;
        std::optional<KeyEvent> key;
    };

    void Deliver(const PointerEvent& event);
    void Deliver(const ReaderAct& act);
    PointerState& Pointer(int pointerId);
    RaycastResult FrontMost(Vector2 screenPoint) const;
    float DragThresholdAt(const RaycastResult& hit) const;
    void Press(PointerState& pointer, Vector2 position);
    void FocusPressed(GameObject* hit);
    void Move(PointerState& pointer, Vector2 position);
    void BeginDrag(PointerState& pointer);
    void Release(PointerState& pointer, Vector2 position);
    void Scroll(PointerState& pointer, Vector2 wheel);
    void Register(bool registered);

    float m_PixelDragThreshold = 10.0f;
    std::map<int, PointerState> m_Pointers;
    KeyboardFocus m_Focus;
    std::vector<ReaderAct> m_ReaderActs;
    bool m_Registered = false;
};

} // namespace Engine
