#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace Engine {

// A target whose end can be observed: scene objects and components hand out a token that
// expires when they are destroyed.
template <class T>
concept HasLifeToken = requires(const T& target) {
    { target.LifeToken() } -> std::convertible_to<std::weak_ptr<const char>>;
};

// A comparable callback: an object with one of its member functions, or a free function.
// Two actions are equal when they call the same function on the same object, which is what
// lets a Notification remove exactly the subscription it was given. An action bound to a scene
// object or component remembers its life token, so a subscription that outlives its target (a
// component destroyed without unsubscribing from a longer-lived notification) is never called.
template <class... Args>
class Action {
public:
    template <auto Method, class T>
    static Action Bind(T& object) {
        Action action(static_cast<void*>(&object), &InvokeMember<T, Method>, nullptr);
        if constexpr (HasLifeToken<T>) {
            action.m_Life = object.LifeToken();
            action.m_Observed = true;
        }
        return action;
    }
    static Action Bind(void (*function)(Args...)) { return Action(nullptr, &InvokeFree, function); }

    // Calls the function, unless its target has been destroyed.
    void operator()(Args... args) const {
        if (!Expired())
            m_Invoke(*this, std::forward<Args>(args)...);
    }
    // True once the scene object or component it was bound to is gone.
    bool Expired() const { return m_Observed && m_Life.expired(); }

    const void* Target() const { return m_Target; }
    friend bool operator==(const Action& a, const Action& b) {
        return a.m_Target == b.m_Target && a.m_Invoke == b.m_Invoke && a.m_Function == b.m_Function;
    }

private:
    using Invoker = void (*)(const Action&, Args...);

    Action(void* target, Invoker invoke, void (*function)(Args...))
        : m_Target(target), m_Invoke(invoke), m_Function(function) {}

    template <class T, auto Method>
    static void InvokeMember(const Action& self, Args... args) {
        std::invoke(Method, static_cast<T*>(self.m_Target), std::forward<Args>(args)...);
    }
    static void InvokeFree(const Action& self, Args... args) { self.m_Function(std::forward<Args>(args)...); }

    void* m_Target;
    Invoker m_Invoke;
    void (*m_Function)(Args...);
    std::weak_ptr<const char> m_Life;
    bool m_Observed = false;
};

} // namespace Engine
