#pragma once

#include "platform/ui/widgets/AccessibleNode.h"

#include <vector>

namespace Engine {

class GameObject;
class World;

// The scene as a screen reader reads it, in reading order (hierarchy order over the active
// objects): a component that describes itself (IAccessible), a toggle or a button in the Tab
// order, named by the texts below it (a picture button by its text alternative), an image with a text
// alternative (AltText), and every other text that shows. Anything faded out whole (canvas group alpha 0) is
// not read.
class AccessibilityTree {
public:
    static std::vector<AccessibleNode> Build(const World& world);
    // The node of exactly this object, or none (an object read as part of a control has none).
    static const AccessibleNode* NodeOf(const std::vector<AccessibleNode>& nodes, const GameObject& object);
};

} // namespace Engine
