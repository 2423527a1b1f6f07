#pragma once

#include "platform/net/WebBackend.h"
#include "platform/scene/FrameSystem.h"

#include <memory>
#include <vector>

namespace Engine {

class World;

// Web requests over the browser's fetch, from a page. The browser does the transfer; the input
// phase of each frame collects the finished ones and completes them before the task phase resumes
// their tasks, as the curl backend does, with the same limits: a connect timeout (until the
// answer's headers), a total timeout, the body cap (the download is aborted past it), https-only
// requests refused when a redirect leaves https, and failure texts that never carry the query.
// While transfers run the system asks for frames. The browser verifies TLS and, across origins,
// needs the server's CORS headers; a refusal reads as a failed transfer.
class FetchWebBackend final : public WebBackend, public FrameSystem {
public:
    FetchWebBackend() = default;
    ~FetchWebBackend() override;
    FetchWebBackend(const FetchWebBackend&) = delete;
    FetchWebBackend& operator=(const FetchWebBackend&) = delete;

    // Provides the backend as the world's WebBackend and adds it to the world's frame systems.
    static FetchWebBackend& Install(World& world);

    void Start(std::shared_ptr<WebTransfer> transfer) override;
    void RunPhase(FramePhase phase) override;
    bool NeedsFrame() const override { return !m_Running.empty(); }

private:
    struct Running {
        int id = 0;
        std::shared_ptr<WebTransfer> transfer;
    };

    // True when the transfer has ended (successfully or not) and was completed.
    static bool Collect(const Running& running);

    std::vector<Running> m_Running;
};

} // namespace Engine
