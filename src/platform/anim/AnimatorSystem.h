#pragma once

#include "platform/scene/FrameSystem.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace Engine {

class Animator;
class World;

// Advances every live animator in the Animation phase of each frame by Time::deltaTime(), in the
// order they became live. One per world, owned by the world as a service; an animator installs
// it when it first becomes live, so a scene never forgets to.
class AnimatorSystem final : public FrameSystem {
public:
    // Returns the world's animator system, creating and adding it on first use.
    static AnimatorSystem& Install(World& world);

    void Register(Animator& animator);
    void Unregister(const Animator& animator);

    void RunPhase(FramePhase phase) override;
    bool NeedsFrame() const override;

private:
    std::vector<Handle<Animator>> m_Animators;
};

} // namespace Engine
