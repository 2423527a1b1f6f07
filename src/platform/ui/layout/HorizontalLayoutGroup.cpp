/*
 * Replaces the base default of expanding child width; height stays expanded.
 */
#include "platform/ui/layout/HorizontalLayoutGroup.h"

namespace Engine {

HorizontalLayoutGroup::HorizontalLayoutGroup() {
    m_ChildForceExpandWidth = false;
    m_ChildForceExpandHeight = true;
}

} // namespace Engine
