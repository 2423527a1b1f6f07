#pragma once

#include "platform/core/Vector2.h"
#include "platform/device/KeyEvent.h"
#include "platform/device/PointerEvent.h"
#include "platform/device/Touch.h"

#include <vector>

namespace Engine {

// Pointer, touch and key state of the current frame, fed by the window backend or a walkthrough
// script. Queued pointer and key events are taken by the UI's event system in the input phase;
// the current pointer position (mousePosition) is driven by mouse and touches alike.
class Input {
public:
    // The running world's input; a world gets one on first use.
    static Input& Current();

    static Vector2 mousePosition() { return Current().m_MousePosition; }
    static int touchCount() { return static_cast<int>(Current().m_Touches.size()); }
    static Touch GetTouch(int index) { return Current().m_Touches.at(static_cast<std::size_t>(index)); }

    void Push(const PointerEvent& event);
    std::vector<PointerEvent> TakeEvents();
    void PushKey(const KeyEvent& event) { m_PendingKeys.push_back(event); }
    std::vector<KeyEvent> TakeKeys();
    bool HasPendingEvents() const { return !m_Pending.empty() || !m_PendingKeys.empty(); }

    void SetMousePosition(Vector2 position) { m_MousePosition = position; }
    // Touches as the backend sees them this frame; ended and cancelled ones drop out next frame.
    void SetTouches(std::vector<Touch> touches) { m_Touches = std::move(touches); }
    const std::vector<Touch>& Touches() const { return m_Touches; }

private:
    Vector2 m_MousePosition;
    std::vector<Touch> m_Touches;
    std::vector<PointerEvent> m_Pending;
    std::vector<KeyEvent> m_PendingKeys;
};

} // namespace Engine
