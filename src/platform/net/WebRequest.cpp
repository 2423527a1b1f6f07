/*
 * Starts a GET on the current world's web backend and lets tasks wait for its end. Request and
 * backend share one WebTransfer: the backend fills it in, and the request reads it and watches its
 * done flag. Pictures are decoded from the body only when asked for.
 */
#include "platform/net/WebRequest.h"

#include "platform/net/WebBackend.h"
#include "platform/scene/World.h"
#include "platform/tasks/Awaitables.h"
#include "platform/ui/drawing/PictureCodec.h"
#include "platform/ui/drawing/PictureHeader.h"

#include <span>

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

std::shared_ptr<Texture2D> WebRequest::texture() const {
    // An empty optional means not tried yet; a null texture inside it is a remembered result and
    // is not decoded again.
    if (!m_Texture)
        m_Texture = DecodePicture();
    return *m_Texture;
}

std::shared_ptr<Texture2D> WebRequest::DecodePicture() const {
    if (!isDone() || !error().empty())
        return nullptr;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text().data()),
                                              text().size());
    // The header's size is read before a single pixel is: a tiny body may declare a picture that
    // would take gigabytes to decode.
    const auto header = PictureHeader::Read(bytes);
    // A side of exactly MaxPictureSide still passes; one pixel more is refused.
    const int maxSide = WebRequestOptions::MaxPictureSide;
    if (!header || header->width > maxSide || header->height > maxSide)
        return nullptr;
    World* world = World::Current();
    PictureCodec* codec = world ? world->Service<PictureCodec>() : nullptr;
    return codec ? codec->Decode(bytes) : nullptr;
}

} // namespace Engine
