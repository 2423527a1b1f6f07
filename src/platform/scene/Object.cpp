/*
 * Numbers a new object from the running world, or with 0 when no world is running.
 */
#include "platform/scene/Object.h"

#include "platform/scene/World.h"

namespace Engine {

Object::Object() : m_InstanceId(World::Current() ? World::Current()->NextInstanceId() : 0) {}

} // namespace Engine
