#pragma once

#include "platform/ui/widgets/AccessibleNode.h"

namespace Engine {

// A component that says itself what it is to a screen reader (a rating pin is a slider): it
// fills the role, name and value of its node; the tree fills in where it lies and its focus.
// Its object's subtree is read as part of it.
class IAccessible {
public:
    virtual ~IAccessible() = default;
    virtual void Describe(AccessibleNode& node) const = 0;
};

} // namespace Engine
