#pragma once

#include <utility>

namespace Engine {

// The first step of every UI setter: stores the value and says whether it differed, so that the
// dirty marks (and the work of the next frame) follow only a real change.
template <class T, class U>
bool AssignIfChanged(T& field, U&& value) {
    if (field == value)
        return false;
    field = std::forward<U>(value);
    return true;
}

} // namespace Engine
