#pragma once

#include <functional>

namespace Engine {

// A comparable callback: an object with one of its member functions, or a free function.
// Two actions are equal when they call the same function on the same object, which is what
// lets a Notification remove exactly the subscription it was given.
template <class... Args>
class Action {
public:
    template <auto Method, class T>
    static Action Bind(T& object) {
        return Action(static_cast<void*>(&object), &InvokeMember<T, Method>, nullptr);
    }
    static Action Bind(void (*function)(Args...)) { return Action(nullptr, &InvokeFree, function); }

    void operator()(Args... args) const { m_Invoke(*this, std::forward<Args>(args)...); }

    const void* Target() const { return m_Target; }
    friend bool operator==(const Action&, const Action&) = default;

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
};

} // namespace Engine
