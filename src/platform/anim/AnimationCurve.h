#pragma once

#include "platform/anim/Keyframe.h"

#include <initializer_list>
#include <vector>

namespace Engine {

// A value over time made of cubic Hermite segments between keys. Between keys k0 and k1, with
// dt = k1.time - k0.time and s the fraction of the segment:
//   v = h00(s) v0 + h10(s) dt out0 + h01(s) v1 + h11(s) dt in1.
// Before the first key the curve holds the first key's value, after the last key the last key's
// value; a curve without keys is 0 everywhere. Keys are kept sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (startTime, startValue) to (endTime, endValue).
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    // Leaves and arrives with zero slope: slow at both ends.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    // The same value from startTime to endTime.
    static AnimationCurve Constant(float startTime, float endTime, float value);

    float Evaluate(float time) const;

    // Inserts the key in time order; a key at the same time as existing ones goes after them.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    std::size_t Length() const { return m_Keys.size(); }
    // Time of the last key, 0 without keys.
    float EndTime() const;

private:
    std::vector<Keyframe> m_Keys;
};

} // namespace Engine
