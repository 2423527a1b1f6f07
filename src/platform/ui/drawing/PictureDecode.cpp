/*
 * Turns encoded picture bytes into a job that a task can await, handed to the current world's
 * decode queue or else decoded on the spot. Both routes end in the same done flag, so waiting code
 * need not know which was taken.
 */
#include "platform/ui/drawing/PictureDecode.h"

#include "platform/scene/World.h"
#include "platform/tasks/Awaitables.h"
#include "platform/ui/drawing/PictureCodec.h"
#include "platform/ui/drawing/PictureDecodeQueue.h"

namespace Engine {

PictureDecode PictureDecode::Start(std::span<const std::uint8_t> bytes, const PictureHeader& header) {
    auto job = std::make_shared<PictureDecodeJob>();
    job->header = header;
    World* world = World::Current();
    if (PictureDecodeQueue* queue = world ? world->Service<PictureDecodeQueue>() : nullptr) {
        // The job may outlive the caller's span, so it takes its own copy.
        job->bytes.assign(bytes.begin(), bytes.end());
        queue->Start(job);
        return PictureDecode(std::move(job));
    }
    if (PictureCodec* codec = world ? world->Service<PictureCodec>() : nullptr)
        job->texture = codec->Decode(bytes);
    job->done = true;
    return PictureDecode(std::move(job));
}

PictureDecode PictureDecode::None() {
    auto job = std::make_shared<PictureDecodeJob>();
    job->done = true;
    return PictureDecode(std::move(job));
}

void PictureDecode::await_suspend(Task::Handle awaiting) const {
    // The condition holds the job itself, so this object may go while the task waits.
    Detail::SuspendOn(awaiting, [job = m_Job](const Scheduler& scheduler) {
        return scheduler.ConditionFromNow(0.0, [job] { return job->done; });
    });
}

} // namespace Engine
