/*
 * Looks the touch up again on every call and keeps nothing between calls. All the queries pass
 * through CurrentTouch, so a bad index becomes false or a zero vector before GetTouch is reached.
 */
#include "utils/UniversalInput.h"

#include "platform/device/Input.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace Corvane::Utils {
namespace {

std::optional<Engine::Touch> CurrentTouch(int index) {
    const int count = Engine::Input::touchCount();
    // With two touches down, 0 and 1 pass, while 2 and -1 yield nullopt.
    if (count == 0 || index < 0 || index >= count)
        return std::nullopt;
    return Engine::Input::GetTouch(index);
}

bool InPhase(int index, std::initializer_list<Engine::TouchPhase> phases) {
    const auto touch = CurrentTouch(index);
    return touch && std::find(phases.begin(), phases.end(), touch->phase) != phases.end();
}

} // namespace

bool UniversalInput::GetInputDown(int index) {
    return InPhase(index, {Engine::TouchPhase::Began});
}

bool UniversalInput::GetInputUp(int index) {
    return InPhase(index, {Engine::TouchPhase::Ended});
}

bool UniversalInput::GetInput(int index) {
    // Ended is left out, so GetInput is already false when GetInputUp is true.
    return InPhase(index,
                   {Engine::TouchPhase::Began, Engine::TouchPhase::Moved, Engine::TouchPhase::Stationary});
}

Engine::Vector3 UniversalInput::GetInputPosition(int index) {
    const auto touch = CurrentTouch(index);
    return touch ? Engine::Vector3(touch->position) : Engine::Vector3();
}

} // namespace Corvane::Utils
