#pragma once

#include "platform/scene/FrameSystem.h"
#include "platform/ui/drawing/PictureCodec.h"
#include "platform/ui/drawing/PictureDecodeQueue.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

class World;

// The desktop's decode queue: one worker thread decodes the jobs in the order they came, and the
// input phase of each frame hands what it finished to the waiting tasks, making the textures on
// the main thread (a texture takes its id from the world). One worker is enough: the pictures that
// wait here are few, and a second one at once would only double the memory they need meanwhile.
// A headless run, whose frames take far less than their game time, lets a frame wait for the
// worker up to its own length, so that game time keeps pace with the decoding as it does with the
// network; a window never waits. Where no thread can be started, each frame's input phase decodes
// one picture on the main thread instead.
class WorkerPictureDecodeQueue final : public PictureDecodeQueue, public FrameSystem {
public:
    WorkerPictureDecodeQueue(std::unique_ptr<PictureCodec> codec, double waitPerFrameSeconds);
    ~WorkerPictureDecodeQueue() override;

    static WorkerPictureDecodeQueue& Install(World& world, std::unique_ptr<PictureCodec> codec,
                                             double waitPerFrameSeconds);

    void Start(std::shared_ptr<PictureDecodeJob> job) override;
    void RunPhase(FramePhase phase) override;
    bool NeedsFrame() const override;

private:
    using Finished = std::pair<std::shared_ptr<PictureDecodeJob>, std::vector<Color32>>;

    void Work();
    // Decodes the first waiting job with the lock released meanwhile; the lock is held again after.
    void DecodeNext(std::unique_lock<std::mutex>& lock);
    std::vector<Finished> TakeFinished();

    const std::unique_ptr<PictureCodec> m_Codec;
    const double m_WaitPerFrameSeconds;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Decoded;
    bool m_Stopping = false;
    std::deque<std::shared_ptr<PictureDecodeJob>> m_Waiting;
    std::vector<Finished> m_Finished;
    // Started but not yet handed back; read and written on the main thread only.
    std::size_t m_InFlight = 0;
    // Not joinable when no thread could be started.
    std::thread m_Worker;
};

} // namespace Engine
