/*
 * Keeps the parent and child links in step with each scene's list of roots, and works out world
 * position and scale from those links. World values are not cached: Position, LossyScale and
 * TransformPoint climb through the parents on each call, so a change to an ancestor shows at once.
 * SetParent reads the world values, relinks, writes them back if asked, and only then settles
 * whether the object has become active or inactive.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refusing a descendant as parent keeps the tree free of cycles, which the climbs to the root
    // need in order to end. The current parent returns early too, so the sibling order stays as it
    // is.
    if (parent == m_Parent || parent == this || (parent && parent->IsChildOf(*this)))
        return;
    // Read before relinking, since afterwards the same calls would measure against the new parent.
    const Vector3 worldPosition = Position();
    const Vector3 worldScale = LossyScale();
    GameObject& object = GetGameObject();
    const bool wasActive = object.ActiveInHierarchy();

    // An object stands either in its parent's child list or among its scene's roots, so it leaves
    // one before it enters the other.
    if (m_Parent)
        std::erase(m_Parent->m_Children, this);
    else
        object.GetScene().RemoveRoot(object);
    m_Parent = parent;
    if (parent) {
        parent->m_Children.push_back(this);
        if (&parent->GetGameObject().GetScene() != &object.GetScene())
            object.SetSceneRecursive(parent->GetGameObject().GetScene());
    } else {
        object.GetScene().AddRoot(object);
    }
    if (worldPositionStays) {
        KeepWorldScale(worldScale);
        SetPosition(worldPosition);
    }

    // The flags have to follow the new parent before they are compared with wasActive below.
    object.RefreshHierarchyFlags();
    if (object.GetScene().IsBuilding())
        return;
    if (!wasActive && object.ActiveInHierarchy())
        object.ActivationPass();
    else if (wasActive && !object.ActiveInHierarchy())
        object.DeactivationPass();
}

void Transform::KeepWorldScale(const Vector3& worldScale) {
    const Vector3 parentScale = m_Parent ? m_Parent->LossyScale() : Vector3::One();
    // Under a parent of scale 0 no local scale gives the old one back; the local scale stays.
    const auto keep = [](float world, float parent, float local) {
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5.
        return parent == 0.0f ? local : world / parent;
    };
    m_LocalScale = {keep(worldScale.x, parentScale.x, m_LocalScale.x),
                    keep(worldScale.y, parentScale.y, m_LocalScale.y),
                    keep(worldScale.z, parentScale.z, m_LocalScale.z)};
}

std::size_t Transform::GetSiblingIndex() const {
    if (!m_Parent) {
        const auto& roots = GetGameObject().GetScene().RootGameObjects();
        return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), &GetGameObject()) -
                                        roots.begin());
    }
    const auto& siblings = m_Parent->m_Children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling() {
    if (!m_Parent)
        return;
    std::erase(m_Parent->m_Children, this);
    m_Parent->m_Children.push_back(this);
}

// A transform counts as a child of itself, as the walk starts at this node.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->m_Parent)
        if (node == &ancestor)
            return true;
    return false;
}

// For "A/B" the first pass steps to child A and leaves "B" for the second. The first child of a
// matching name is taken with no going back, so a later twin is not searched. An empty path gives
// this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty() && node) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const auto& children = node->m_Children;
        const auto match = std::find_if(children.begin(), children.end(),
                                        [&](const Transform* child) { return child->Name() == name; });
        node = match == children.end() ? nullptr : *match;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(node);
}

Vector3 Transform::Position() const {
    return m_Parent ? m_Parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(const Vector3& worldPosition) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(worldPosition) : worldPosition);
}

Vector3 Transform::LossyScale() const {
    return m_Parent ? Vector3::Scale(m_Parent->LossyScale(), m_LocalScale) : m_LocalScale;
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    return Position() + Vector3::Scale(LossyScale(), localPoint);
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    const Vector3 scale = LossyScale();
    const Vector3 offset = worldPoint - Position();
    const auto divide = [](float value, float by) {
        // A parent at 10 with scale 2 maps a world 16 back to (16 - 10) / 2 = 3. On an axis of
        // scale 0 the result is 0 rather than infinity or NaN.
        return by == 0.0f ? 0.0f : value / by;
    };
    return {divide(offset.x, scale.x), divide(offset.y, scale.y), divide(offset.z, scale.z)};
}

} // namespace Engine
