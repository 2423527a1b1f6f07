#pragma once

#include "platform/scene/Handle.h"
#include "platform/ui/widgets/AccessibilityBridge.h"

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// The scene for a phone's screen reader (TalkBack, VoiceOver): the page mirrors every published
// node as a hidden element with its ARIA role over the canvas, at the node's place (index.html,
// window.quintaraReader), and reads announcements out through a live region. A reader that
// operates an element comes back through Act, by the keyboard's doors: the node's object takes
// the focus, then the key that does it is pressed.
class BrowserAccessibilityBridge final : public AccessibilityBridge {
public:
    BrowserAccessibilityBridge();

    void Publish(const std::vector<AccessibleNode>& nodes) override;
    void Announce(const std::string& text) override;

    // Node `index` of the latest tree takes the focus, then `key` (an SDL key name, such as
    // "Return" or "Up"; empty for none) is pressed on it. Nothing when the node is gone.
    void Act(int index, const std::string& key);

private:
    std::vector<Handle<GameObject>> m_Objects;
};

} // namespace Engine
