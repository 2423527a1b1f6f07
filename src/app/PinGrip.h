#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/ui/drawing/ICanvasRaycastFilter.h"

namespace Corvane::Quintara {

class PinTray;
class StressorWithPin;

// On a pin: its pictures take a press only when the tray finds this pin the nearest one there.
class PinGrip : public Engine::Behaviour, public Engine::ICanvasRaycastFilter {
public:
    void SetTray(Engine::Handle<PinTray> tray) { m_Tray = tray; }
    void SetPin(Engine::Handle<StressorWithPin> pin) { m_Pin = pin; }

    bool IsRaycastLocationValid(Engine::Vector2 screenPoint) const override;

private:
    Engine::Handle<PinTray> m_Tray;
    Engine::Handle<StressorWithPin> m_Pin;
};

} // namespace Corvane::Quintara
