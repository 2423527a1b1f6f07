#pragma once

#include <cstdlib>
#include <filesystem>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

// The build's test certificates (see tools/standin/make-test-ca.sh): a CA of their own, a server
// certificate it signed for 127.0.0.1, and a self-signed stranger.
inline std::filesystem::path TestTlsDirectory() {
    const char* directory = std::getenv("QUINTARA_TEST_TLS_DIR");
    return directory ? directory : "";
}

// An HTTPS server on 127.0.0.1 that answers each path with a fixed body. With `trusted` false it
// shows the stranger's certificate, which no CA of the tests signed.
class LocalTlsServer {
public:
    explicit LocalTlsServer(bool trusted = true)
        : m_Server((TestTlsDirectory() / (trusted ? "server.pem" : "stranger.pem")).c_str(),
                   (TestTlsDirectory() / (trusted ? "server-key.pem" : "stranger-key.pem")).c_str()) {
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_Mutex);
            m_Requests.push_back(request.target);
            const auto found = m_Bodies.find(request.path);
            if (found == m_Bodies.end()) {
                response.status = 404;
                return;
            }
            response.set_content(found->second, "application/xml; charset=UTF-8");
        });
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    }
    ~LocalTlsServer() {
        m_Server.stop();
        m_Thread.join();
    }
    LocalTlsServer(const LocalTlsServer&) = delete;
    LocalTlsServer& operator=(const LocalTlsServer&) = delete;

    bool Valid() const { return m_Server.is_valid() && m_Port > 0; }
    void Answer(const std::string& path, std::string body) {
        const std::lock_guard lock(m_Mutex);
        m_Bodies[path] = std::move(body);
    }
    std::string Base() const { return "https://127.0.0.1:" + std::to_string(m_Port); }
    // Every request target received (path and query), in order.
    std::vector<std::string> Requests() const {
        const std::lock_guard lock(m_Mutex);
        return m_Requests;
    }

private:
    httplib::SSLServer m_Server;
    int m_Port = 0;
    mutable std::mutex m_Mutex;
    std::map<std::string, std::string> m_Bodies;
    std::vector<std::string> m_Requests;
    std::thread m_Thread;
};

} // namespace Testing
