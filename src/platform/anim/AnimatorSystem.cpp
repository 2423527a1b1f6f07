/*
 * Keeps one list of animator handles per world and advances the active ones when the Animation
 * phase runs. Install finds or creates the world's system, Register and Unregister maintain the
 * list, and NeedsFrame asks the same active animators whether another frame is wanted.
 */
#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <memory>

namespace Engine {

AnimatorSystem& AnimatorSystem::Install(World& world) {
    if (auto* installed = world.Service<AnimatorSystem>())
        return *installed;
    auto& system = world.Provide(std::make_unique<AnimatorSystem>());
    world.AddSystem(system);
    return system;
}

void AnimatorSystem::Register(Animator& animator) {
    // Registering twice is harmless: a second entry would advance the animator twice in a frame.
    if (std::find(m_Animators.begin(), m_Animators.end(), &animator) == m_Animators.end())
        m_Animators.emplace_back(&animator);
}

void AnimatorSystem::Unregister(const Animator& animator) {
    // Handles that have become empty are swept out here too, whichever animator is leaving.
    std::erase_if(m_Animators,
                  [&](const Handle<Animator>& handle) { return !handle || handle.Get() == &animator; });
}

void AnimatorSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Animation)
        return;
    const float deltaTime = Time::deltaTime();
    // A snapshot: an applier may switch objects on or off while the animators advance.
    const std::vector<Handle<Animator>> animators = m_Animators;
    // Each handle is tested when its turn comes, so an animator disabled by an earlier one is
    // skipped; one registered meanwhile waits for the next run.
    for (const Handle<Animator>& animator : animators)
        if (animator && animator->IsActiveAndEnabled())
            animator->Advance(deltaTime);
}

bool AnimatorSystem::NeedsFrame() const {
    return std::any_of(m_Animators.begin(), m_Animators.end(), [](const Handle<Animator>& animator) {
        return animator && animator->IsActiveAndEnabled() && animator->NeedsFrame();
    });
}

} // namespace Engine
