/*
 * Keeps a clip's tracks and samples them at a time held within the clip. Property tracks act on
 * the object through their appliers, while offsets are only summed and returned for the caller to
 * place.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace Engine {

// std::clamp in Clamped needs an upper bound that is not below its lower bound of 0.
AnimationClip::AnimationClip(float length) : m_Length(std::max(length, 0.0f)) {}

AnimationClip& AnimationClip::AddPropertyTrack(AnimationCurve curve, Applier apply) {
    m_PropertyTracks.push_back({std::move(curve), std::move(apply)});
    return *this;
}

AnimationClip& AnimationClip::AddOffsetTrack(AnimationCurve curve, Vector3 direction) {
    m_OffsetTracks.push_back({std::move(curve), direction});
    return *this;
}

float AnimationClip::Clamped(float time) const {
    return std::clamp(time, 0.0f, m_Length);
}

void AnimationClip::ApplyProperties(GameObject& object, float time) const {
    const float at = Clamped(time);
    // A track may have an empty applier, and calling one would throw.
    for (const PropertyTrack& track : m_PropertyTracks)
        if (track.apply)
            track.apply(object, track.curve.Evaluate(at));
}

std::optional<Vector3> AnimationClip::OffsetAt(float time) const {
    if (m_OffsetTracks.empty())
        return std::nullopt;
    const float at = Clamped(time);
    Vector3 offset;
    for (const OffsetTrack& track : m_OffsetTracks)
        offset += track.direction * track.curve.Evaluate(at);
    return offset;
}

} // namespace Engine
