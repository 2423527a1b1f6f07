/*
 * Carries the UI through a frame: components leave marks and registrations in the registry, and
 * the layout, mesh and draw list parts read them there. Each phase refills one scratch list with
 * the sorted root canvases, since canvases may come and go between calls. Drawing collects from
 * the same registry without clearing a mark.
 */
#include "platform/ui/drawing/UiSystem.h"

#include "platform/scene/World.h"

namespace Engine {

// The registry is declared ahead of the three parts, so it exists when they are handed it.
UiSystem::UiSystem(World& world)
    : m_Layout(world, m_Registry), m_Meshes(m_Registry), m_DrawList(m_Registry) {}

UiSystem& UiSystem::Install(World& world) {
    if (UiSystem* existing = world.Service<UiSystem>())
        return *existing;
    UiSystem& system = world.Provide(std::make_unique<UiSystem>(world));
    world.AddSystem(system);
    return system;
}

UiSystem* UiSystem::Find(const World& world) {
    return world.Service<UiSystem>();
}

void UiSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Layout)
        RunLayout();
    else if (phase == FramePhase::Meshes)
        RunMeshes();
}

bool UiSystem::NeedsFrame() const {
    return m_Registry.GraphicsDirty() || m_Registry.LayoutDirty() || m_Registry.RedrawPending();
}

void UiSystem::ForceUpdateCanvases() {
    RunLayout();
    RunMeshes();
}

void UiSystem::RunLayout() {
    m_Registry.SortedRootCanvases(m_RootScratch);
    m_Layout.Run(m_RootScratch);
}

void UiSystem::RunMeshes() {
    ++m_MeshPhases;
    m_Registry.SortedRootCanvases(m_RootScratch);
    m_Meshes.Run(m_RootScratch);
    // Also clears graphics and redraw marks set during the run above. A layout mark stays and
    // keeps NeedsFrame true.
    m_Registry.MeshesDone();
    // Comes after the builder's walk, so entries looked up in this phase count as used.
    m_Registry.Nodes().Sweep();
}

void UiSystem::CollectDrawCommands(std::vector<DrawCommand>& out) const {
    m_Registry.SortedRootCanvases(m_RootScratch);
    m_DrawList.Collect(m_RootScratch, out);
}

void UiSystem::CollectDrawCommands(Canvas& root, std::vector<DrawCommand>& out) const {
    m_DrawList.Collect({&root}, out);
}

std::vector<DrawCommand> UiSystem::CollectDrawCommands() const {
    std::vector<DrawCommand> commands;
    CollectDrawCommands(commands);
    return commands;
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    m_Registry.SortedRootCanvases(roots);
    return roots;
}

UiSystem::Stats UiSystem::GetStats() const {
    return {m_Layout.Passes(), m_Meshes.Rebuilds(), m_MeshPhases};
}

} // namespace Engine
