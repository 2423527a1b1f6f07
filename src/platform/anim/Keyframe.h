#pragma once

namespace Engine {

// One key of an AnimationCurve: a value at a time, with the slopes (value per second) at which
// the curve arrives at the key (inTangent) and leaves it (outTangent). An infinite tangent makes
// the segment on that side a step: the curve holds the earlier key's value until the later key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

} // namespace Engine
