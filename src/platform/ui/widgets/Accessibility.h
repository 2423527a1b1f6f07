#pragma once

#include "platform/scene/FrameSystem.h"
#include "platform/ui/widgets/AccessibilityBridge.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class World;

// The world's side of screen readers: the latest announcement (a page that opened, read out at
// once) and, where the platform has a reader (a bridge is set), the tree handed to it after every
// frame's layout in which it changed. Without a bridge it keeps only the announcement; the tree
// is built on demand (AccessibilityTree) by whoever asks, such as a walkthrough's `describe`.
class Accessibility : public FrameSystem {
public:
    // The running world's, registered with its frames on first use; it lives as long as the world.
    static Accessibility& Current();

    void SetBridge(std::unique_ptr<AccessibilityBridge> bridge) { m_Bridge = std::move(bridge); }
    // The platform's reader, for the way back (a reader operating a node); none without one.
    AccessibilityBridge* Bridge() const { return m_Bridge.get(); }
    void Announce(std::string text);
    const std::string& LatestAnnouncement() const { return m_Announcement; }

    void RunPhase(FramePhase phase) override;

private:
    World* m_World = nullptr;
    std::unique_ptr<AccessibilityBridge> m_Bridge;
    std::string m_Announcement;
    std::vector<AccessibleNode> m_Published;
};

} // namespace Engine
