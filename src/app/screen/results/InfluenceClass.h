#pragma once

#include <cstdint>

namespace Corvane::Quintara::Screen::Results {

// The two influence classes of a chosen stressor, split at MyInfluence 0.5 (0.5 itself counts as
// more influence, NaN as neither). The label and chart types share these values.
enum class InfluenceClass : std::int32_t {
    MAIOR_INFLUENCIA = 0,
    MENOR_INFLUENCIA = 1,
};

// Whether a stressor of this MyInfluence belongs to the class; no value belongs to a class
// outside the enumeration.
bool IsOfClass(float myInfluence, InfluenceClass type);

} // namespace Corvane::Quintara::Screen::Results
