#include "platform/scene/ObjectTemplate.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace Engine {

GameObject& ObjectTemplate::Instantiate(Scene& scene) const {
    GameObject& root = scene.CreateGameObject(m_Name + "(Clone)");
    // Built inactive, so that no component wakes before the whole tree exists.
    root.SetActive(false);
    m_Builder(root);
    root.SetActive(true);
    return root;
}

GameObject& ObjectTemplate::Instantiate() const {
    return Instantiate(World::Current()->ActiveScene());
}

} // namespace Engine
