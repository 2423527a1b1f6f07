#pragma once

#include "platform/tasks/Task.h"
#include "platform/ui/drawing/PictureDecodeJob.h"

#include <memory>
#include <span>

namespace Engine {

// One picture decoded on the world's decode queue. A task waits for it with `co_await decode;`
// and resumes in the first task phase after it was decoded; then texture() holds the picture, or
// none when the bytes were broken. A world without a queue decodes at once, with its codec.
class PictureDecode {
public:
    // `header` is what the bytes' header says, read and accepted by the caller.
    static PictureDecode Start(std::span<const std::uint8_t> bytes, const PictureHeader& header);
    // Nothing to decode: done at once, without a picture.
    static PictureDecode None();

    bool isDone() const { return m_Job->done; }
    const std::shared_ptr<Texture2D>& texture() const { return m_Job->texture; }

    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(Task::Handle awaiting) const;
    void await_resume() const noexcept {}

private:
    explicit PictureDecode(std::shared_ptr<PictureDecodeJob> job) : m_Job(std::move(job)) {}

    std::shared_ptr<PictureDecodeJob> m_Job;
};

} // namespace Engine
