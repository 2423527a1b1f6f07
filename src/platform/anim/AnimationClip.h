#pragma once

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Vector3.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {

class GameObject;

// A piece of authored animation: tracks, each a curve over clip time, sampled between 0 and the
// clip's length. A property track hands the curve's value to an applier, so that layers above
// this one (a CanvasGroup alpha, a colour) can be animated without this layer knowing them. An
// offset track moves the animated object away from its rest position (see Animator): the
// offsets of all offset tracks of a clip add up.
class AnimationClip {
public:
    using Applier = std::function<void(GameObject&, float)>;

    struct PropertyTrack {
        AnimationCurve curve;
        Applier apply;
    };
    struct OffsetTrack {
        AnimationCurve curve;
        Vector3 direction; // the offset is direction * curve value
    };

    AnimationClip() = default;
    // Negative lengths count as 0.
    explicit AnimationClip(float length);

    float Length() const { return m_Length; }

    AnimationClip& AddPropertyTrack(AnimationCurve curve, Applier apply);
    AnimationClip& AddOffsetTrack(AnimationCurve curve, Vector3 direction);
    // Offset tracks along one local axis.
    AnimationClip& AddOffsetX(AnimationCurve curve) {
        return AddOffsetTrack(std::move(curve), {1.0f, 0.0f, 0.0f});
    }
    AnimationClip& AddOffsetY(AnimationCurve curve) {
        return AddOffsetTrack(std::move(curve), {0.0f, 1.0f, 0.0f});
    }

    // Applies every property track at `time`, clamped to [0, Length()].
    void ApplyProperties(GameObject& object, float time) const;
    // The summed offset at `time` (clamped), or none when the clip has no offset track.
    std::optional<Vector3> OffsetAt(float time) const;

private:
    float Clamped(float time) const;

    float m_Length = 0.0f;
    std::vector<PropertyTrack> m_PropertyTracks;
    std::vector<OffsetTrack> m_OffsetTracks;
};

} // namespace Engine
