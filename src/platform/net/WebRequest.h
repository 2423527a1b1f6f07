#pragma once

#include "platform/net/WebTransfer.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Texture2D;

// A GET of one address, started at once on the world's web backend. A task waits for it with
// `co_await request;` and resumes in the first task phase after it completed; the frame loop is
// never held up. error() is empty on success, else a readable text: a transport failure, a status
// outside 2xx ("HTTP status 500"), a body over its cap. text() is the body as received, also with
// an error status. Error texts never carry the address's query, where credentials travel.
class WebRequest {
public:
    static WebRequest Get(std::string url, WebRequestOptions options = {});

    bool isDone() const { return m_Transfer->done; }
    const std::string& url() const { return m_Transfer->url; }
    const std::string& error() const { return m_Transfer->error; }
    const std::string& text() const { return m_Transfer->body; }
    long responseCode() const { return m_Transfer->status; }
    // The body decoded by the world's picture codec; none when it is no picture, declares more than
    // MaxPictureSide pixels on a side, or the request failed. Decoded once, on the first call.
    std::shared_ptr<Texture2D> texture() const;

    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(Task::Handle awaiting) const;
    void await_resume() const noexcept {}

private:
    explicit WebRequest(std::shared_ptr<WebTransfer> transfer) : m_Transfer(std::move(transfer)) {}
    std::shared_ptr<Texture2D> DecodePicture() const;

    std::shared_ptr<WebTransfer> m_Transfer;
    mutable std::optional<std::shared_ptr<Texture2D>> m_Texture;
};

} // namespace Engine
