/*
 * Answers web requests from a table of prepared replies. Start only records and queues a transfer;
 * the next input phase completes those whose address is not held and keeps the rest queued.
 */
#include "platform/net/FakeWebBackend.h"

#include "platform/scene/World.h"

#include <algorithm>

namespace Engine {

FakeWebBackend& FakeWebBackend::Install(World& world) {
    FakeWebBackend& installed =
        static_cast<FakeWebBackend&>(world.Provide<WebBackend>(std::make_unique<FakeWebBackend>()));
    world.AddSystem(installed);
    return installed;
}

void FakeWebBackend::Release(const std::string& url) {
    // Removes every entry for the address, so one Release undoes repeated Hold calls.
    std::erase(m_Held, url);
}

bool FakeWebBackend::IsHeld(const std::string& url) const {
    return std::find(m_Held.begin(), m_Held.end(), url) != m_Held.end();
}

void FakeWebBackend::Start(std::shared_ptr<WebTransfer> transfer) {
    m_Requests.push_back(transfer->url);
    m_Pending.push_back(std::move(transfer));
}

void FakeWebBackend::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Input)
        return;
    // Held transfers keep their request order for the next input phase.
    std::vector<std::shared_ptr<WebTransfer>> waiting;
    for (auto& transfer : std::exchange(m_Pending, {})) {
        if (IsHeld(transfer->url))
            waiting.push_back(std::move(transfer));
        else
            Complete(*transfer);
    }
    m_Pending = std::move(waiting);
}

void FakeWebBackend::Complete(WebTransfer& transfer) const {
    const auto found = m_Answers.find(transfer.url);
    if (found == m_Answers.end()) {
        transfer.Fail("Could not connect to the server");
        return;
    }
    const Answer& answer = found->second;
    // A prepared error wins over any body and status in the same answer.
    if (!answer.error.empty()) {
        transfer.Fail(answer.error);
        return;
    }
    // With a cap of 10, a body of 10 bytes is delivered and one of 11 fails.
    if (answer.body.size() > transfer.options.bodyCap) {
        transfer.FailOverCap();
        return;
    }
    transfer.body = answer.body;
    transfer.Finish(answer.status);
}

} // namespace Engine
