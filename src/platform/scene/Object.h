#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

template <class T>
class Handle;

// Base of everything a scene holds. Its lifetime token lets checked handles notice when the
// object is gone; the instance id orders objects by creation.
class Object {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceID() const { return m_InstanceId; }
    // Expires when this object is destroyed; checked handles and notification subscriptions watch it.
    std::weak_ptr<const char> LifeToken() const { return m_Life; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<const char> m_Life = std::make_shared<const char>('\0');
    std::uint64_t m_InstanceId;
};

} // namespace Engine
