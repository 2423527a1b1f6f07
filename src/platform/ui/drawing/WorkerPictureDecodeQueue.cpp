#include "platform/ui/drawing/WorkerPictureDecodeQueue.h"

#include "platform/scene/World.h"
#include "platform/ui/drawing/Texture2D.h"

namespace Engine {

WorkerPictureDecodeQueue::WorkerPictureDecodeQueue(std::unique_ptr<PictureCodec> codec)
    : m_Codec(std::move(codec)), m_Worker([this](const std::stop_token& stop) { Work(stop); }) {}

WorkerPictureDecodeQueue::~WorkerPictureDecodeQueue() {
    m_Worker.request_stop();
    m_Wake.notify_all();
}

WorkerPictureDecodeQueue& WorkerPictureDecodeQueue::Install(World& world,
                                                            std::unique_ptr<PictureCodec> codec) {
    auto& installed = static_cast<WorkerPictureDecodeQueue&>(
        world.Provide<PictureDecodeQueue>(std::make_unique<WorkerPictureDecodeQueue>(std::move(codec))));
    world.AddSystem(installed);
    return installed;
}

void WorkerPictureDecodeQueue::Start(std::shared_ptr<PictureDecodeJob> job) {
    ++m_InFlight;
    {
        const std::scoped_lock lock(m_Mutex);
        m_Waiting.push_back(std::move(job));
    }
    m_Wake.notify_one();
}

void WorkerPictureDecodeQueue::Work(const std::stop_token& stop) {
    std::unique_lock lock(m_Mutex);
    // Once stopped, what still waits is left undecoded: nobody is there to take it.
    while (m_Wake.wait(lock, stop, [this] { return !m_Waiting.empty(); }) && !stop.stop_requested()) {
        std::shared_ptr<PictureDecodeJob> job = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        lock.unlock();
        // Only the bytes and header are read here; the main thread leaves them alone until done.
        std::vector<Color32> pixels = m_Codec->DecodePixels(job->bytes, job->header);
        lock.lock();
        m_Finished.emplace_back(std::move(job), std::move(pixels));
    }
}

void WorkerPictureDecodeQueue::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Input)
        return;
    std::vector<Finished> finished;
    {
        const std::scoped_lock lock(m_Mutex);
        finished.swap(m_Finished);
    }
    for (auto& [job, pixels] : finished) {
        const PictureHeader& header = job->header;
        if (!pixels.empty())
            job->texture = std::make_shared<Texture2D>(header.width, header.height, std::move(pixels));
        std::vector<std::uint8_t>().swap(job->bytes);
        job->done = true;
        --m_InFlight;
    }
}

bool WorkerPictureDecodeQueue::NeedsFrame() const {
    return m_InFlight > 0;
}

} // namespace Engine
