#pragma once

#include "platform/net/WebBackend.h"
#include "platform/scene/FrameSystem.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class World;

// An in-memory web for unit tests: answers by exact address, completed in the input phase of the
// frame after the request started (as a real transfer would, never inside Start). An address
// without an answer fails as a refused connection. A held address stays pending until released,
// so a test decides the order in which downloads finish.
class FakeWebBackend final : public WebBackend, public FrameSystem {
public:
    struct Answer {
        std::string body;
        long status = 200;
        std::string error; // a transport failure: the body is then empty
    };

    static FakeWebBackend& Install(World& world);

    void Respond(const std::string& url, Answer answer) { m_Answers[url] = std::move(answer); }
    void Hold(const std::string& url) { m_Held.push_back(url); }
    void Release(const std::string& url);

    // Every address asked for, in order.
    const std::vector<std::string>& Requests() const { return m_Requests; }
    std::size_t PendingCount() const { return m_Pending.size(); }

    void Start(std::shared_ptr<WebTransfer> transfer) override;
    void RunPhase(FramePhase phase) override;
    bool NeedsFrame() const override { return !m_Pending.empty(); }

private:
    bool IsHeld(const std::string& url) const;
    void Complete(WebTransfer& transfer) const;

    std::map<std::string, Answer> m_Answers;
    std::vector<std::string> m_Held;
    std::vector<std::string> m_Requests;
    std::vector<std::shared_ptr<WebTransfer>> m_Pending;
};

} // namespace Engine
