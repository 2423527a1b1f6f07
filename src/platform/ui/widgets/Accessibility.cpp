/*
 * Keeps one accessibility service per world, created and registered with the world's systems on
 * first use. Announcements go straight to the bridge, while the node tree is rebuilt in each
 * Meshes phase and published when it differs from the last one sent.
 */
#include "platform/ui/widgets/Accessibility.h"

#include "platform/scene/World.h"
#include "platform/ui/widgets/AccessibilityTree.h"

namespace Engine {

Accessibility& Accessibility::Current() {
    World& world = *World::Current();
    if (Accessibility* existing = world.Service<Accessibility>())
        return *existing;
    Accessibility& created = world.Provide<Accessibility>(std::make_unique<Accessibility>());
    created.m_World = &world;
    world.AddSystem(created);
    return created;
}

void Accessibility::Announce(std::string text) {
    m_Announcement = std::move(text);
    if (m_Bridge)
        m_Bridge->Announce(m_Announcement);
}

// After layout, so that the rects are this frame's.
void Accessibility::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Meshes || !m_Bridge || !m_World)
        return;
    std::vector<AccessibleNode> nodes = AccessibilityTree::Build(*m_World);
    // Node equality covers bounds and focus too, so a control that moves or a focus change
    // publishes the tree again.
    if (nodes == m_Published)
        return;
    m_Published = std::move(nodes);
    m_Bridge->Publish(m_Published);
}

} // namespace Engine
