/*
 * Sets the inherited expand flags in the constructor body, since an initializer list cannot name
 * base members.
 */
#include "platform/ui/layout/VerticalLayoutGroup.h"

namespace Engine {

VerticalLayoutGroup::VerticalLayoutGroup() {
    m_ChildForceExpandWidth = true;
    m_ChildForceExpandHeight = false;
}

} // namespace Engine
