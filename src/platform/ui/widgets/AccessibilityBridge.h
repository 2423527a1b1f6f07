#pragma once

#include "platform/ui/widgets/AccessibleNode.h"

#include <string>
#include <vector>

namespace Engine {

// Where a platform's screen reader meets the scene (the web build mirrors the nodes as ARIA
// elements over the canvas). Accessibility hands it the whole tree after every frame in which the
// tree changed, and each announcement as it is made. The way back, a reader operating a node,
// goes through the same doors as the keyboard: EventSystem::ActOn(object, key) focuses the node's
// object and gives it the key that does the act (Return to press or toggle; Up, Down, PageUp,
// PageDown, Home, End and Return to set and drop a slider) at the next frame, in order.
class AccessibilityBridge {
public:
    virtual ~AccessibilityBridge() = default;
    // The nodes in reading order.
    virtual void Publish(const std::vector<AccessibleNode>& nodes) = 0;
    // Read out at once, without moving the reader (a live region): the page just opened.
    virtual void Announce(const std::string& text) = 0;
};

} // namespace Engine
