/*
 * Answers from the owning game object, which is set only after construction, so a component's
 * constructor can't use these calls.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return m_GameObject->GetTransform();
}

const std::string& Component::Name() const {
    return m_GameObject->Name();
}

} // namespace Engine
