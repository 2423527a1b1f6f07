/*
 * Finds the two keys around a time and blends their values and tangents. The constructors and
 * AddKey keep the keys in time order, which the binary search in Evaluate relies on.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    // An infinite tangent makes a step that holds the first value until the next key; in the
    // formula below it could give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent))
        return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // With flat tangents from 0 to 10 over 2 seconds, time 0.5 gives s = 0.25, h01 = 0.15625 and a
    // value of 1.5625, where a straight line gives 2.5.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
    std::stable_sort(m_Keys.begin(), m_Keys.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float duration = endTime - startTime;
    const float slope = duration == 0.0f ? 0.0f : (endValue - startValue) / duration;
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{startTime, startValue, 0.0f, 0.0f}, {endTime, endValue, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return {{startTime, value, 0.0f, 0.0f}, {endTime, value, 0.0f, 0.0f}};
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty())
        return 0.0f;
    // These two tests guarantee that the search below has a key on both sides.
    if (time <= m_Keys.front().time)
        return m_Keys.front().value;
    if (time >= m_Keys.back().time)
        return m_Keys.back().value;
    // The segment whose start is the last key at or before `time`; its end lies strictly after.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), Keyframe{time}, ByTime);
    // Where keys share a time, the last of them starts the segment, so dt is never 0 and the curve
    // jumps there.
    return Hermite(*std::prev(next), *next, time);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    m_Keys.insert(std::upper_bound(m_Keys.begin(), m_Keys.end(), key, ByTime), key);
}

float AnimationCurve::EndTime() const {
    return m_Keys.empty() ? 0.0f : m_Keys.back().time;
}

} // namespace Engine
