#pragma once

#include "platform/ui/drawing/VertexHelper.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;
class Transform;
class UiRegistry;
struct UiPlacement;

// The meshes phase: the graphics whose mesh is dirty or whose world rectangle or scale changed
// are rebuilt, in hierarchy order, through one reused vertex helper; the others are left alone.
class MeshBuilder {
public:
    explicit MeshBuilder(const UiRegistry& registry) : m_Registry(registry) {}

    void Run(const std::vector<Canvas*>& roots);
    // Graphic meshes rebuilt so far.
    std::uint64_t Rebuilds() const { return m_Rebuilds; }

private:
    void Walk(Transform& node, const UiPlacement& parent);

    const UiRegistry& m_Registry;
    VertexHelper m_Helper;
    std::uint64_t m_Rebuilds = 0;
};

} // namespace Engine
