/*
 * Moves picture decoding off the main thread: Start queues a job, the worker decodes it with the
 * mutex released, and a later input phase makes the texture and marks the job done. The mutex
 * guards both lists and the stop flag. Without a worker, TakeFinished runs the same decoding step
 * itself, one job per input phase.
 */
#include "platform/ui/drawing/WorkerPictureDecodeQueue.h"

#include "platform/core/Toolchain.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/Texture2D.h"

#include <chrono>
#include <system_error>

namespace Engine {

WorkerPictureDecodeQueue::WorkerPictureDecodeQueue(std::unique_ptr<PictureCodec> codec,
                                                   double waitPerFrameSeconds)
    : m_Codec(std::move(codec)), m_WaitPerFrameSeconds(waitPerFrameSeconds) {
    // Without threads each frame decodes one picture itself (a thread could not start, or, in
    // the page, starting one would abort it).
    if (!HasWorkerThreads)
        return;
    try {
        m_Worker = std::thread([this] { Work(); });
    } catch (const std::system_error&) {
        // The frames decode, as without threads.
    }
}

WorkerPictureDecodeQueue::~WorkerPictureDecodeQueue() {
    {
        // Under the lock, the flag cannot change between the worker's test of it and its sleep,
        // which would lose the wake-up.
        const std::scoped_lock lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_all();
    // A decode in progress ends first, as it still uses the codec and the lists.
    if (m_Worker.joinable())
        m_Worker.join();
}

WorkerPictureDecodeQueue& WorkerPictureDecodeQueue::Install(World& world, std::unique_ptr<PictureCodec> codec,
                                                            double waitPerFrameSeconds) {
    auto& installed = static_cast<WorkerPictureDecodeQueue&>(world.Provide<PictureDecodeQueue>(
        std::make_unique<WorkerPictureDecodeQueue>(std::move(codec), waitPerFrameSeconds)));
    world.AddSystem(installed);
    return installed;
}

void WorkerPictureDecodeQueue::Start(std::shared_ptr<PictureDecodeJob> job) {
    // Counted until RunPhase hands the job back, so NeedsFrame keeps frames coming meanwhile.
    ++m_InFlight;
    {
        const std::scoped_lock lock(m_Mutex);
        m_Waiting.push_back(std::move(job));
    }
    m_Wake.notify_one();
}

// Needs the lock held and at least one waiting job.
void WorkerPictureDecodeQueue::DecodeNext(std::unique_lock<std::mutex>& lock) {
    std::shared_ptr<PictureDecodeJob> job = std::move(m_Waiting.front());
    m_Waiting.pop_front();
    lock.unlock();
    // Only the bytes and header are read here; the main thread leaves them alone until done.
    std::vector<Color32> pixels = m_Codec->DecodePixels(job->bytes, job->header);
    lock.lock();
    m_Finished.emplace_back(std::move(job), std::move(pixels));
    m_Decoded.notify_one();
}

void WorkerPictureDecodeQueue::Work() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Stopping || !m_Waiting.empty(); });
        // Once stopping, what still waits is left undecoded: nobody is there to take it.
        if (m_Stopping)
            return;
        DecodeNext(lock);
    }
}

void WorkerPictureDecodeQueue::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Input)
        return;
    for (auto& [job, pixels] : TakeFinished()) {
        const PictureHeader& header = job->header;
        if (!pixels.empty())
            job->texture = std::make_shared<Texture2D>(header.width, header.height, std::move(pixels));
        // Swapping with an empty vector gives the storage back, which clear() would not. A job
        // without pixels gets no texture but is still marked done.
        std::vector<std::uint8_t>().swap(job->bytes);
        job->done = true;
        --m_InFlight;
    }
}

std::vector<WorkerPictureDecodeQueue::Finished> WorkerPictureDecodeQueue::TakeFinished() {
    std::unique_lock lock(m_Mutex);
    if (!m_Worker.joinable() && !m_Waiting.empty())
        DecodeNext(lock);
    // At 0.016 this waits about 16 ms at most, and not at all when something is already finished.
    if (m_InFlight > 0 && m_WaitPerFrameSeconds > 0.0)
        m_Decoded.wait_for(lock, std::chrono::duration<double>(m_WaitPerFrameSeconds),
                           [this] { return !m_Finished.empty(); });
    return std::exchange(m_Finished, {});
}

bool WorkerPictureDecodeQueue::NeedsFrame() const {
    return m_InFlight > 0;
}

} // namespace Engine
