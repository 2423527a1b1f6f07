#pragma once

#include "platform/scene/Behaviour.h"

// Makes the image on its own object answer pointer hit tests only where it is at least 40 %
// opaque, so that a drop target drawn as a shape (the pyramid) is missed over the transparent
// parts of its rectangle and the pointer reaches whatever lies behind.
class AdjustAlphaThreshold : public Engine::Behaviour {
public:
    static constexpr float MinimumAlpha = 0.4f;

protected:
    void Start() override;
};
