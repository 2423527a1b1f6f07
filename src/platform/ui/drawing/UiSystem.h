#pragma once

#include "platform/scene/FrameSystem.h"
#include "platform/ui/drawing/DrawCommand.h"
#include "platform/ui/drawing/DrawListBuilder.h"
#include "platform/ui/drawing/LayoutPass.h"
#include "platform/ui/drawing/MeshBuilder.h"
#include "platform/ui/drawing/UiRegistry.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;
class World;

// The UI's frame system, one per world, installed by the first UI component that needs it. It
// runs the layout pass in the layout phase and the mesh builder in the meshes phase over the
// root canvases, and hands out the draw list (see LayoutPass, MeshBuilder, DrawListBuilder). A
// frame in which nothing changed walks the canvases once, compares, and allocates nothing.
class UiSystem final : public FrameSystem {
public:
    explicit UiSystem(World& world);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The world's UI system, created and added to the world's frame systems on first call.
    static UiSystem& Install(World& world);
    // The installed one, or none.
    static UiSystem* Find(const World& world);

    void RunPhase(FramePhase phase) override;
    // True while a graphic, a layout or the draw list is dirty.
    bool NeedsFrame() const override;

    // The frame's draw commands, back to front, into a caller's vector (reusing its storage).
    void CollectDrawCommands(std::vector<DrawCommand>& out) const;
    std::vector<DrawCommand> CollectDrawCommands() const;
    // The draw commands of one root canvas alone: for a picture painted away from the screen.
    void CollectDrawCommands(Canvas& root, std::vector<DrawCommand>& out) const;

    // The active, enabled root canvases in draw order.
    std::vector<Canvas*> RootCanvases() const;

    // Runs the layout and meshes phases now, outside a frame (Unity's ForceUpdateCanvases):
    // for code that reads laid-out positions right after building a page.
    void ForceUpdateCanvases();

    // Counters for tests and benchmarks.
    struct Stats {
        std::uint64_t layoutPasses = 0; // layout passes that ran (not skipped as settled)
        std::uint64_t meshRebuilds = 0; // graphic meshes rebuilt
        std::uint64_t meshPhases = 0;   // meshes phases run
    };
    Stats GetStats() const;

    // Where the UI components leave their dirty marks and registrations.
    UiRegistry& Registry() { return m_Registry; }
    const UiRegistry& Registry() const { return m_Registry; }

private:
    void RunLayout();
    void RunMeshes();

    UiRegistry m_Registry;
    LayoutPass m_Layout;
    MeshBuilder m_Meshes;
    DrawListBuilder m_DrawList;
    mutable std::vector<Canvas*> m_RootScratch;
    std::uint64_t m_MeshPhases = 0;
};

} // namespace Engine
