#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// One stressor of a kept result: its keyword and category name as the app knows them, and the
// two ratings (0 to 1, whole thousandths).
struct SavedRating {
    std::string keyword;
    std::string category;
    float weight = 0.0f;
    float influence = 0.0f;

    friend bool operator==(const SavedRating&, const SavedRating&) = default;
};

// A result the person chose to keep on the device: when it was kept (seconds since the epoch,
// UTC) and its stressors in the order they were chosen. Nothing else is kept.
struct SavedResult {
    std::int64_t keptAt = 0;
    std::vector<SavedRating> ratings;

    friend bool operator==(const SavedResult&, const SavedResult&) = default;
};

} // namespace Engine
