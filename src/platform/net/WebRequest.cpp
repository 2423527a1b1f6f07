#include "platform/net/WebRequest.h"

#include "platform/net/WebBackend.h"
#include "platform/scene/World.h"
#include "platform/tasks/Awaitables.h"

namespace Engine {

WebRequest WebRequest::Get(std::string url, WebRequestOptions options) {
    auto transfer = std::make_shared<WebTransfer>();
    transfer->url = std::move(url);
    transfer->options = options;
    World* world = World::Current();
    if (WebBackend* backend = world ? world->Service<WebBackend>() : nullptr)
        backend->Start(transfer);
    else
        transfer->Fail("No web access in this run");
    return WebRequest(std::move(transfer));
}

void WebRequest::await_suspend(Task::Handle awaiting) const {
    // The condition holds its own share of the transfer, so the wait does not depend on this
    // WebRequest staying alive.
    Detail::SuspendOn(awaiting, [transfer = m_Transfer](const Scheduler& scheduler) {
        return scheduler.ConditionFromNow(0.0, [transfer] { return transfer->done; });
    });
}

std::span<const std::uint8_t> WebRequest::BodyBytes() const {
    return {reinterpret_cast<const std::uint8_t*>(text().data()), text().size()};
}

std::optional<PictureHeader> WebRequest::pictureHeader() const {
    if (!isDone() || !error().empty())
        return std::nullopt;
    return PictureHeader::Read(BodyBytes());
}

PictureDecode WebRequest::DecodePicture() const {
    // The header's size is read before a single pixel is: a tiny body may declare a picture that
    // would take gigabytes to decode.
    const auto header = pictureHeader();
    const int maxSide = WebRequestOptions::MaxPictureSide;
    if (!header || header->width > maxSide || header->height > maxSide)
        return PictureDecode::None();
    return PictureDecode::Start(BodyBytes(), *header);
}

} // namespace Engine
