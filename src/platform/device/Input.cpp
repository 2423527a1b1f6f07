/*
 * Queues pointer and key events until they are taken; each take empties its queue, so an event is
 * delivered once.
 */
#include "platform/device/Input.h"

#include "platform/scene/World.h"

namespace Engine {

Input& Input::Current() {
    return World::Current()->ServiceOrDefault<Input>();
}

void Input::Push(const PointerEvent& event) {
    // Scrolling leaves the pointer where it was.
    if (event.type != PointerEvent::Type::Wheel)
        m_MousePosition = event.position;
    m_Pending.push_back(event);
}

std::vector<PointerEvent> Input::TakeEvents() {
    return std::exchange(m_Pending, {});
}

std::vector<KeyEvent> Input::TakeKeys() {
    return std::exchange(m_PendingKeys, {});
}

} // namespace Engine
