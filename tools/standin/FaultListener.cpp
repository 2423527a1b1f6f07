#include "FaultListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A socket bound to a free loopback port, listening or not; its port, or 0.
int BindLoopback(int socketFd) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return 0;
    socklen_t length = sizeof address;
    getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// Waits up to `milliseconds` for `socketFd` to be readable.
bool Readable(int socketFd, int milliseconds) {
    pollfd waiting{socketFd, POLLIN, 0};
    return poll(&waiting, 1, milliseconds) > 0;
}

} // namespace

FaultListener::FaultListener(Fault fault, const std::filesystem::path& tls, Handler answer) : m_Fault(fault) {
    switch (fault.kind) {
    case Fault::Kind::Refused:
        BindClosed();
        break;
    case Fault::Kind::Reset:
        ListenResetting();
        break;
    case Fault::Kind::WrongHost:
        ListenWithCertificate(tls / "wronghost.pem", tls / "wronghost-key.pem", std::move(answer));
        break;
    case Fault::Kind::SelfSigned:
        ListenWithCertificate(tls / "stranger.pem", tls / "stranger-key.pem", std::move(answer));
        break;
    default:
        break;
    }
}

FaultListener::~FaultListener() {
    m_Closing = true;
    if (m_Tls)
        m_Tls->stop();
    if (m_Thread.joinable())
        m_Thread.join();
    if (m_Socket >= 0)
        close(m_Socket);
}

std::string FaultListener::Base(std::string_view usualScheme) const {
    const bool tls = m_Fault.kind == Fault::Kind::WrongHost || m_Fault.kind == Fault::Kind::SelfSigned;
    return std::string(tls ? "https" : usualScheme) + "://127.0.0.1:" + std::to_string(m_Port);
}

// Bound and never listening: the port is the stand-in's for the run, and every connection is refused.
void FaultListener::BindClosed() {
    m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    m_Port = BindLoopback(m_Socket);
}

void FaultListener::ListenResetting() {
    m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    m_Port = BindLoopback(m_Socket);
    if (m_Port == 0 || listen(m_Socket, 16) != 0) {
        m_Port = 0;
        return;
    }
    m_Thread = std::thread([this] { ResetEach(); });
}

// Takes each connection, reads what the client sends first (a request, or a TLS hello), and
// closes it with a linger of zero, so the client meets a reset instead of an orderly end.
void FaultListener::ResetEach() {
    while (!m_Closing) {
        if (!Readable(m_Socket, 100))
            continue;
        const int connection = accept(m_Socket, nullptr, nullptr);
        if (connection < 0)
            continue;
        char request[4096];
        if (Readable(connection, 2000))
            recv(connection, request, sizeof request, 0);
        const linger abortive{1, 0};
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        close(connection);
    }
}

void FaultListener::ListenWithCertificate(const std::filesystem::path& certificate,
                                          const std::filesystem::path& key, Handler answer) {
    m_Tls = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
    if (!m_Tls->is_valid())
        return;
    m_Tls->Get(".*", std::move(answer));
    m_Port = m_Tls->bind_to_any_port("127.0.0.1");
    if (m_Port <= 0) {
        m_Port = 0;
        return;
    }
    m_Thread = std::thread([this] { m_Tls->listen_after_bind(); });
    for (int tries = 0; tries < 5000 && !m_Tls->is_running(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
