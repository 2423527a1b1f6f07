#pragma once

#include "platform/net/WebBackend.h"
#include "platform/scene/FrameSystem.h"

#include <curl/curl.h>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class World;

// Web requests over libcurl's multi interface, driven from the frame loop: the input phase of
// each frame moves every transfer as far as its sockets allow without waiting, and completes the
// finished ones before the task phase resumes their tasks. While transfers run the system asks
// for frames, so a window's event wait wakes for them; with none it lets an idle window sleep.
// TLS is always verified; redirects go only to http or https (https for https-only requests).
class CurlWebBackend final : public WebBackend, public FrameSystem {
public:
    // `waitPerFrameSeconds` > 0 lets each frame wait that long on the sockets while transfers run:
    // a headless run steps game time faster than real time, and would otherwise reach its timeouts
    // in game time long before a real server could answer.
    explicit CurlWebBackend(double waitPerFrameSeconds = 0.0);
    ~CurlWebBackend() override;
    CurlWebBackend(const CurlWebBackend&) = delete;
    CurlWebBackend& operator=(const CurlWebBackend&) = delete;

    // Provides the backend as the world's WebBackend and adds it to the world's frame systems.
    static CurlWebBackend& Install(World& world, double waitPerFrameSeconds = 0.0);

    void Start(std::shared_ptr<WebTransfer> transfer) override;
    void RunPhase(FramePhase phase) override;
    bool NeedsFrame() const override { return !m_Running.empty(); }
    std::size_t RunningCount() const { return m_Running.size(); }

private:
    struct EasyDeleter {
        void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    };
    struct MultiDeleter {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };
    using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
    struct Running {
        std::shared_ptr<WebTransfer> transfer;
        EasyPtr easy;
        char errorText[CURL_ERROR_SIZE] = {};
        bool overCap = false;
        std::size_t headerBytes = 0;
        bool headerOverCap = false;
    };

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* running);
    static std::size_t ReceiveHeader(char* data, std::size_t size, std::size_t count, void* running);
    // What went wrong, in the words of what happened rather than libcurl's nearest text.
    static std::string FailureText(const Running& finished, CURLcode result);
    void Configure(Running& running) const;
    void Pump();
    void Complete(CURL* easy, CURLcode result);

    double m_WaitPerFrameSeconds;
    std::unique_ptr<CURLM, MultiDeleter> m_Multi;
    std::vector<std::unique_ptr<Running>> m_Running;
};

} // namespace Engine
