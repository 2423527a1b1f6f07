#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;
class Transform;
class UiRegistry;
class World;

// The layout phase: every root canvas is fitted to the screen (see Canvas, CanvasScaler), then
// the layout elements report their sizes bottom-up and the layout controllers set sizes and
// positions top-down, width first, then height; but only when something they depend on changed
// (a dirty mark, or a controller that is no longer settled).
class LayoutPass {
public:
    LayoutPass(World& world, UiRegistry& registry) : m_World(world), m_Registry(registry) {}

    void Run(const std::vector<Canvas*>& roots);
    // Passes that ran (not skipped as settled).
    std::uint64_t Passes() const { return m_Passes; }

private:
    void FitRootCanvas(Canvas& canvas);
    bool Settled();
    void CalculateInputs(Transform& node, int axis) const;
    void ControlLayout(Transform& node, int axis) const;

    World& m_World;
    UiRegistry& m_Registry;
    std::uint64_t m_Passes = 0;
};

} // namespace Engine
