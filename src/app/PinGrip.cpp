/*
 * Leaves the choice between overlapping pins to the tray; without a tray, or while inactive, it
 * filters nothing.
 */
#include "app/PinGrip.h"

#include "app/PinTray.h"

namespace Corvane::Quintara {

bool PinGrip::IsRaycastLocationValid(Engine::Vector2 screenPoint) const {
    const PinTray* tray = m_Tray.Get();
    return !tray || !IsActiveAndEnabled() || tray->PinAt(screenPoint) == m_Pin.Get();
}

} // namespace Corvane::Quintara
