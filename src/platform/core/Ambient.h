#pragma once

#include <cassert>

namespace Engine {

// The one running instance of an engine service, reachable from code that has no reference to it
// (the engine's static facades: Time, Log, Application...). A service installs itself for its
// lifetime with a Scope; there is at most one instance of each service at a time.
template <class T>
class Ambient {
public:
    static T* Get() noexcept { return s_Current; }

    class Scope {
    public:
        explicit Scope(T& service) : m_Previous(s_Current) { s_Current = &service; }
        ~Scope() { s_Current = m_Previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        T* m_Previous;
    };

private:
    static inline T* s_Current = nullptr;
};

} // namespace Engine
