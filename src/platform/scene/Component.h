#pragma once

#include "platform/scene/Object.h"

#include <string>

namespace Engine {

class GameObject;
class Transform;

// Something attached to a game object. The object owns its components; a component is made by
// GameObject::AddComponent and knows its object from then on.
class Component : public Object {
public:
    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* m_GameObject = nullptr;
};

} // namespace Engine
