#pragma once

#include <cstdint>
#include <functional>
#include <limits>

namespace Engine {

// When a suspended task may go on: in a frame after `afterFrame`, once game time reaches
// `untilTime`, and once `until` (when set) answers true.
struct WaitCondition {
    std::int64_t afterFrame = 0;
    double untilTime = -std::numeric_limits<double>::infinity();
    std::function<bool()> until;

    bool IsOver(std::int64_t frame, double time) const {
        return frame > afterFrame && time >= untilTime && (!until || until());
    }
};

} // namespace Engine
