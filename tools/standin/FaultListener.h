#pragma once

#include "Fault.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <httplib.h>
#include <memory>
#include <string>
#include <thread>

// The listener a service moves to when its fault is in the connection: a port that refuses, one
// that resets each connection once the request arrived, or HTTPS with a certificate the app must
// refuse (another host's, or one no one signed) in front of the usual answers.
class FaultListener {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // `tls` holds the test certificates; `answer` serves what the service would serve.
    FaultListener(Fault fault, const std::filesystem::path& tls, Handler answer);
    ~FaultListener();
    FaultListener(const FaultListener&) = delete;
    FaultListener& operator=(const FaultListener&) = delete;

    bool IsListening() const { return m_Port > 0; }
    // The service's base address on this listener: its usual scheme, or https for a certificate.
    std::string Base(std::string_view usualScheme) const;

private:
    void BindClosed();
    void ListenResetting();
    void ListenWithCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key,
                               Handler answer);
    void ResetEach();

    Fault m_Fault;
    std::atomic<bool> m_Closing{false};
    int m_Socket = -1;
    int m_Port = 0;
    std::unique_ptr<httplib::SSLServer> m_Tls;
    std::thread m_Thread;
};
