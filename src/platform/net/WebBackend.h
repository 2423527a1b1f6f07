#pragma once

#include "platform/net/WebLimits.h"
#include "platform/net/WebTransfer.h"

#include <memory>

namespace Engine {

// Carries out web requests for the world (a World service): libcurl in a run, an in-memory fake
// in unit tests. A started transfer is marked done later, during a frame, never inside Start.
class WebBackend {
public:
    virtual ~WebBackend() = default;
    virtual void Start(std::shared_ptr<WebTransfer> transfer) = 0;

    const WebLimits& Limits() const { return m_Limits; }
    // Applies to transfers started from now on.
    void SetLimits(WebLimits limits) { m_Limits = std::move(limits); }

private:
    WebLimits m_Limits;
};

} // namespace Engine
