#pragma once

#include "platform/core/Action.h"

#include <algorithm>
#include <vector>

namespace Engine {

// A multicast notification. Raise calls a snapshot of the subscribers in subscription order, so
// a handler that subscribes or unsubscribes while it runs changes only the next raise. A handler
// whose target component has been destroyed is skipped, and dropped at the next subscription.
template <class... Args>
class Notification {
public:
    using Handler = Action<Args...>;

    void Subscribe(const Handler& handler) {
        std::erase_if(m_Handlers, [](const Handler& subscribed) { return subscribed.Expired(); });
        m_Handlers.push_back(handler);
    }

    template <auto Method, class T>
    void Subscribe(T& object) {
        Subscribe(Handler::template Bind<Method>(object));
    }

    // Removes the latest equal subscription; a handler that is not subscribed is ignored.
    void Unsubscribe(const Handler& handler) {
        const auto latest = std::find(m_Handlers.rbegin(), m_Handlers.rend(), handler);
        if (latest != m_Handlers.rend())
            m_Handlers.erase(std::next(latest).base());
    }

    template <auto Method, class T>
    void Unsubscribe(T& object) {
        Unsubscribe(Handler::template Bind<Method>(object));
    }

    void Raise(Args... args) const {
        if (m_Handlers.empty())
            return;
        const std::vector<Handler> snapshot = m_Handlers;
        for (const Handler& handler : snapshot)
            handler(args...);
    }

    bool Empty() const { return m_Handlers.empty(); }
    std::size_t Count() const { return m_Handlers.size(); }
    void Clear() { m_Handlers.clear(); }

private:
    std::vector<Handler> m_Handlers;
};

} // namespace Engine
