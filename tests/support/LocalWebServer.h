/*
 * Serves canned HTTP replies over a loopback socket to the code under test. The constructor opens
 * the listener and starts a thread that accepts a connection, reads the request, records its first
 * line and sends the reply stored for its path. Tests set replies and read the record from their
 * own thread, so both are guarded by one mutex. The destructor stops and joins the thread before
 * it closes the sockets.
 */
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Testing {

// A plain-HTTP server on 127.0.0.1 that answers each path with canned bytes, written as they are:
// a test can send a truncated body, a lying header or garbage, or accept and never answer. It
// serves one connection at a time on its own thread and stops when it goes.
class LocalWebServer {
public:
    // silent takes precedence: with it set, neither bytes nor delayMilliseconds is used.
    struct Reply {
        std::string bytes;   // written as they are, then the connection closes
        bool silent = false; // accept, read the request, and never answer
        int delayMilliseconds = 0;
    };

    static Reply Ok(const std::string& body, const std::string& type = "application/json") {
        return Status(200, "OK", body, type);
    }
    static Reply Status(int code, const std::string& reason, const std::string& body,
                        const std::string& type = "text/plain") {
        // Content-Length is counted from the body, so it matches; a test that wants a wrong length
        // fills Reply::bytes itself.
        return {"HTTP/1.1 " + std::to_string(code) + " " + reason + "\r\nContent-Type: " + type +
                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                body};
    }
    static Reply Redirect(const std::string& location) {
        return {"HTTP/1.1 302 Found\r\nLocation: " + location +
                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"};
    }

    LocalWebServer() {
        m_Listener = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(m_Listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The port stays 0, which makes the system pick a free one, so servers can run side by
        // side. getsockname then reads the chosen port back.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_Listener, 16);
        socklen_t length = sizeof address;
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        // The thread starts last, when the socket is listening and the port is known. Clients that
        // connect before the first accept wait in the backlog.
        m_Thread = std::thread([this] { Serve(); });
    }
    ~LocalWebServer() {
        m_Stop = true;
        // Joining comes first because the thread uses m_Listener and m_Held without a lock. It
        // also waits for a request in progress, including its delay.
        m_Thread.join();
        for (const int connection : m_Held)
            close(connection);
        close(m_Listener);
    }
    LocalWebServer(const LocalWebServer&) = delete;
    LocalWebServer& operator=(const LocalWebServer&) = delete;

    void Answer(const std::string& path, Reply reply) {
        const std::lock_guard lock(m_Mutex);
        m_Replies[path] = std::move(reply);
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
    std::string Url(const std::string& path) const { return Base() + path; }
    // Every request line received ("GET /path?query HTTP/1.1"), in order.
    std::vector<std::string> Requests() const {
        const std::lock_guard lock(m_Mutex);
        return m_Requests;
    }

private:
    void Serve() {
        while (!m_Stop) {
            pollfd waiting{m_Listener, POLLIN, 0};
            // The wait ends after 20 ms even with no client, so that the loop sees m_Stop soon; a
            // plain accept would block the destructor.
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            const int connection = accept(m_Listener, nullptr, nullptr);
            if (connection >= 0)
                Handle(connection);
        }
    }
    void Handle(int connection) {
        const std::string request = ReadRequest(connection);
        const std::string line = request.substr(0, request.find("\r\n"));
        // For "GET /a?b=1 HTTP/1.1" this cuts out "/a?b=1", and the next step leaves "/a" as the
        // key. With no space in the line, find gives npos, and adding 1 wraps to 0, so the whole
        // line is taken as the path.
        const auto pathStart = line.find(' ') + 1;
        std::string path = line.substr(pathStart, line.find(' ', pathStart) - pathStart);
        path = path.substr(0, path.find('?'));
        Reply reply = Status(404, "Not Found", "");
        {
            // The reply is copied under the lock and sent after it is released, so a slow reply
            // does not block Answer or Requests.
            const std::lock_guard lock(m_Mutex);
            m_Requests.push_back(line);
            if (const auto found = m_Replies.find(path); found != m_Replies.end())
                reply = found->second;
        }
        if (reply.silent) {
            // The connection is kept open so that the client sees silence rather than a close; the
            // destructor closes it.
            m_Held.push_back(connection);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMilliseconds));
        for (std::size_t sent = 0; sent < reply.bytes.size();) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client
            // that has gone into an error return instead of a SIGPIPE that would end the test
            // process.
            const ssize_t wrote =
                send(connection, reply.bytes.data() + sent, reply.bytes.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0)
                break;
            sent += static_cast<std::size_t>(wrote);
        }
        shutdown(connection, SHUT_WR);
        close(connection);
    }
    static std::string ReadRequest(int connection) {
        std::string request;
        char buffer[4096];
        // Reads up to the blank line that ends the headers and does not wait for a body. A client
        // that closes, or sends nothing for 2 seconds, ends the read with what has come so far.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{connection, POLLIN, 0};
            if (poll(&readable, 1, 2000) <= 0)
                break;
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        return request;
    }

    int m_Listener = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    mutable std::mutex m_Mutex;
    std::map<std::string, Reply> m_Replies;
    std::vector<std::string> m_Requests;
    std::vector<int> m_Held;
    std::thread m_Thread;
};

} // namespace Testing
