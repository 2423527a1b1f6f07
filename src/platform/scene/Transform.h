#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

#include <string_view>
#include <vector>

namespace Engine {

// Position in the hierarchy: parent, ordered children, local position and scale. There is no
// rotation; world position = parent's world position + parent's world scale * local position.
class Transform : public Component {
public:
    Transform* Parent() const { return m_Parent; }
    // Appends this object as the new parent's last child; by default it keeps its world position
    // and world scale (its local ones change), else its local ones.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    std::size_t ChildCount() const { return m_Children.size(); }
    Transform* GetChild(std::size_t index) const { return m_Children.at(index); }
    const std::vector<Transform*>& Children() const { return m_Children; }
    std::size_t GetSiblingIndex() const;
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A descendant by its names joined with "/", relative to this transform.
    Transform* Find(std::string_view path) const;

    virtual Vector3 LocalPosition() const { return m_LocalPosition; }
    virtual void SetLocalPosition(const Vector3& position) { m_LocalPosition = position; }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& scale) { m_LocalScale = scale; }

    Vector3 Position() const;
    void SetPosition(const Vector3& worldPosition);
    Vector3 LossyScale() const;
    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;

private:
    void KeepWorldScale(const Vector3& worldScale);

    friend class GameObject;
    friend class Scene;
    friend class World;

    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vector3 m_LocalPosition;
    Vector3 m_LocalScale = Vector3::One();
};

} // namespace Engine
