/*
 * Keeps a game object's components and its place in the active hierarchy, and turns changes of
 * activity into lifecycle calls. SetActive works in two steps: it recomputes the flags of the
 * whole subtree, then walks the subtree to call back, so callbacks see settled flags. Those
 * callbacks run app code that may change the tree, so each walk goes over a copied list of handles
 * and checks every entry again before using it. While the scene is building only the flags change,
 * and Scene::EndBuilding starts the activation walk.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace Engine {
namespace {

// Callbacks may re-parent or destroy; walking checked handles keeps the traversal sound.
std::vector<Handle<Transform>> ChildHandles(const Transform& transform) {
    return {transform.Children().begin(), transform.Children().end()};
}

std::vector<Handle<Behaviour>> BehaviourHandles(const GameObject& object) {
    std::vector<Handle<Behaviour>> behaviours;
    for (const auto& component : object.Components())
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
            behaviours.emplace_back(behaviour);
    return behaviours;
}

} // namespace

GameObject::GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform)
    : m_Scene(&scene), m_Name(std::move(name)), m_Transform(transform.get()) {
    // Attach isn't used for the transform, so its link back to this object is set here.
    m_Transform->m_GameObject = this;
    m_Components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

RectTransform* GameObject::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(m_Transform);
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active)
        return;
    const bool wasActive = m_ActiveInHierarchy;
    m_ActiveSelf = active;
    RefreshHierarchyFlags();
    // Under an inactive parent the object's own flag changes but its state in the hierarchy
    // doesn't, so nothing is called.
    if (m_Scene->IsBuilding() || wasActive == m_ActiveInHierarchy)
        return;
    if (m_ActiveInHierarchy)
        ActivationPass();
    else
        DeactivationPass();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->m_GameObject = this;
    Component& attached = *component;
    // Owned before it goes live, so that its Awake can already find it through GetComponent.
    m_Components.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(&attached);
        behaviour && m_ActiveInHierarchy && !m_Scene->IsBuilding())
        behaviour->GoLive();
}

// The callbacks run while the component is still in the list; the erase then destroys it, and the
// caller's reference ends with it.
void GameObject::RemoveComponent(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        behaviour->StopBeingLive();
        behaviour->StopAllCoroutines();
        if (behaviour->m_Awoken)
            behaviour->OnDestroy();
    }
    std::erase_if(m_Components, [&](const auto& owned) { return owned.get() == &component; });
}

// Goes from parent to child, because each object reads the flag its parent has just been given.
void GameObject::RefreshHierarchyFlags() {
    const Transform* parent = m_Transform->Parent();
    m_ActiveInHierarchy = m_ActiveSelf && (!parent || parent->GetGameObject().m_ActiveInHierarchy);
    for (Transform* child : m_Transform->Children())
        child->GetGameObject().RefreshHierarchyFlags();
}

void GameObject::ActivationPass() {
    if (!m_ActiveInHierarchy)
        return;
    // An earlier behaviour's callback may have deactivated this object, so its activity is checked
    // before each call.
    for (const auto& behaviour : BehaviourHandles(*this))
        if (behaviour && m_ActiveInHierarchy)
            behaviour->GoLive();
    // A child that a callback destroyed or moved to another parent is skipped; an inactive child
    // returns at its own check.
    for (const auto& child : ChildHandles(*m_Transform))
        if (child && child->Parent() == m_Transform)
            child->GetGameObject().ActivationPass();
}

void GameObject::DeactivationPass() {
    for (const auto& child : ChildHandles(*m_Transform))
        if (child && child->Parent() == m_Transform)
            child->GetGameObject().DeactivationPass();
    // A callback below may have activated this object again; its behaviours then stay live.
    if (m_ActiveInHierarchy)
        return;
    for (const auto& behaviour : BehaviourHandles(*this)) {
        if (!behaviour)
            continue;
        behaviour->StopBeingLive();
        // Needed even for a behaviour that wasn't live: StartCoroutine asks only for an active
        // object, so a disabled behaviour can own tasks.
        behaviour->StopAllCoroutines();
    }
}

// The parent link must be final before this runs, since Adopt lists an object without a parent as
// a root. Ownership moves one object at a time, the parent ahead of its children.
void GameObject::SetSceneRecursive(Scene& scene) {
    Scene& previous = *m_Scene;
    scene.Adopt(previous.Release(*this));
    m_Scene = &scene;
    for (Transform* child : m_Transform->Children())
        child->GetGameObject().SetSceneRecursive(scene);
}

// Children first: OnDisable where live, OnDestroy where awoken, tasks stopped.
void GameObject::DestroyCallbacks() {
    // Only calls back and frees nothing; Scene::DestroyAll drops the objects once these calls are
    // over.
    for (const auto& child : ChildHandles(*m_Transform))
        if (child)
            child->GetGameObject().DestroyCallbacks();
    for (const auto& behaviour : BehaviourHandles(*this)) {
        if (!behaviour)
            continue;
        behaviour->StopBeingLive();
        behaviour->StopAllCoroutines();
        if (behaviour->m_Awoken)
            behaviour->OnDestroy();
    }
}

} // namespace Engine
