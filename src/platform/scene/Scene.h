#pragma once

#include "platform/scene/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class World;
class RectTransform;

// A loaded scene: it owns its game objects, kept in creation order, and knows its root objects
// in hierarchy order. While it is being built, activation calls wait until building ends, as
// when a scene is loaded with its fields already set.
class Scene {
public:
    Scene(World& world, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    World& GetWorld() const { return m_World; }
    const std::string& Name() const { return m_Name; }
    int BuildIndex() const { return m_BuildIndex; }

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // A game object whose transform is a RectTransform, for the UI.
    GameObject& CreateUiObject(std::string name, Transform* parent = nullptr);

    const std::vector<GameObject*>& RootGameObjects() const { return m_Roots; }
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_Objects; }

    // Defers activation calls until EndBuilding, which then runs them for every root in order.
    void BeginBuilding() { m_Building = true; }
    void EndBuilding();
    bool IsBuilding() const { return m_Building; }

private:
    friend class GameObject;
    friend class Transform;
    friend class World;

    GameObject& Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object);
    void DestroyAll();

    World& m_World;
    std::string m_Name;
    int m_BuildIndex;
    bool m_Building = false;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<GameObject*> m_Roots;
};

} // namespace Engine
