#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Scene;
class RectTransform;

// A node of a scene: name, tag, own activity, a transform (always its first component) and an
// ordered list of components. It is active in the hierarchy when it and all its ancestors are.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    // Updates the hierarchy state of the whole subtree first, then calls back: on activation in
    // pre-order (Awake on first activation, then OnEnable), on deactivation children first.
    void SetActive(bool active);

    Transform& GetTransform() const { return *m_Transform; }
    RectTransform* GetRectTransform() const;
    Scene& GetScene() const { return *m_Scene; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : m_Components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        return matches;
    }
    // This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Transform;
    friend class Scene;
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);
    void RefreshHierarchyFlags();
    void ActivationPass();
    void DeactivationPass();
    void SetSceneRecursive(Scene& scene);
    void DestroyCallbacks();

    Scene* m_Scene;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    Transform* m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
};

template <class T>
T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy)
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    for (const Transform* child : m_Transform->Children())
        if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !m_ActiveInHierarchy)
        return found;
    found = GetComponents<T>();
    for (const Transform* child : m_Transform->Children()) {
        auto below = child->GetGameObject().GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* node = m_Transform; node; node = node->Parent())
        if (T* found = node->GetGameObject().GetComponent<T>())
            return found;
    return nullptr;
}

} // namespace Engine
