#pragma once

#include "platform/net/WebTransfer.h"
#include "platform/tasks/Task.h"
#include "platform/ui/drawing/PictureDecode.h"
#include "platform/ui/drawing/PictureHeader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Engine {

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
    // What the body's header says, without decoding it; none when the request failed or the body
    // is no PNG or JPEG.
    std::optional<PictureHeader> pictureHeader() const;
    // The body decoded as a picture on the world's decode queue, away from the frame step; it
    // gives none when the body is no picture, declares more than MaxPictureSide pixels on a side,
    // or the request failed (those are told from the header, before any pixel is decoded).
    PictureDecode DecodePicture() const;

    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(Task::Handle awaiting) const;
    void await_resume() const noexcept {}

private:
    explicit WebRequest(std::shared_ptr<WebTransfer> transfer) : m_Transfer(std::move(transfer)) {}
    std::span<const std::uint8_t> BodyBytes() const;

    std::shared_ptr<WebTransfer> m_Transfer;
};

} // namespace Engine
