/*
 * Owns the objects of one scene and keeps a separate list of its roots. Creation links an object
 * to its parent or the root list before returning it. Release and Adopt hand ownership from one
 * scene to another, and DestroyAll runs the callbacks before it frees anything.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace Engine {

Scene::Scene(World& world, std::string name, int buildIndex)
    : m_World(world), m_Name(std::move(name)), m_BuildIndex(buildIndex) {}

Scene::~Scene() {
    DestroyAll();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::make_unique<Transform>());
}

GameObject& Scene::CreateUiObject(std::string name, Transform* parent) {
    return Create(std::move(name), parent, std::make_unique<RectTransform>());
}

GameObject& Scene::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    // The parent decides the scene: a child is owned by its parent's scene, even when another
    // scene was asked to create it.
    Scene& home = parent ? parent->GetGameObject().GetScene() : *this;
    auto object = std::make_unique<GameObject>(home, std::move(name), std::move(transform));
    GameObject& created = *object;
    home.m_Objects.push_back(std::move(object));
    if (parent) {
        created.m_Transform->m_Parent = parent;
        parent->m_Children.push_back(created.m_Transform);
    } else {
        home.m_Roots.push_back(&created);
    }
    // An object made under an inactive parent starts inactive in the hierarchy, though its own
    // flag is true.
    created.RefreshHierarchyFlags();
    return created;
}

void Scene::EndBuilding() {
    // Cleared first, so that components added during the callbacks below go live at once. The
    // roots are copied as handles because those callbacks may add or destroy some.
    m_Building = false;
    for (const Handle<GameObject>& root : std::vector<Handle<GameObject>>(m_Roots.begin(), m_Roots.end()))
        if (root)
            root->ActivationPass();
}

void Scene::AddRoot(GameObject& object) {
    m_Roots.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object) {
    std::erase(m_Roots, &object);
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    // Does nothing for a child object. The object must be owned by this scene.
    RemoveRoot(object);
    const auto owned = std::find_if(m_Objects.begin(), m_Objects.end(),
                                    [&](const auto& candidate) { return candidate.get() == &object; });
    auto released = std::move(*owned);
    m_Objects.erase(owned);
    return released;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    if (!object->GetTransform().Parent())
        m_Roots.push_back(object.get());
    m_Objects.push_back(std::move(object));
}

void Scene::DestroyAll() {
    // Every root's callbacks run while all objects still wait in the list, so OnDestroy can reach
    // objects of other trees.
    for (const Handle<GameObject>& root : std::vector<Handle<GameObject>>(m_Roots.begin(), m_Roots.end()))
        if (root)
            root->DestroyCallbacks();
    m_Roots.clear();
    // Newest first, so objects go before the objects created ahead of them.
    while (!m_Objects.empty())
        m_Objects.pop_back();
}

} // namespace Engine
