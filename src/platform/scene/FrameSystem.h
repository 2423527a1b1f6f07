#pragma once

namespace Engine {

// The phases of a frame that engine layers above the scene take part in. The world itself runs
// the start, update, task and destroy phases between them.
enum class FramePhase { Input, Animation, Layout, Meshes, Render };

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void RunPhase(FramePhase phase) = 0;
    // True while the system has work for the next frame (an animation playing, a dirty mesh...).
    virtual bool NeedsFrame() const { return false; }
};

} // namespace Engine
