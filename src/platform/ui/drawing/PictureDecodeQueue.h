#pragma once

#include "platform/ui/drawing/PictureDecodeJob.h"

#include <memory>

namespace Engine {

// Decodes pictures away from the frame step (a World service): a picture of several megapixels
// takes longer to decode than a frame lasts. A started job is marked done later, on the main
// thread, in the input phase of a frame, so the task that waits for it resumes in that frame's
// task phase; never inside Start. Where it decodes is the backend's choice: on a worker thread on
// the desktop, or on the main thread one picture a frame where there are no threads.
class PictureDecodeQueue {
public:
    virtual ~PictureDecodeQueue() = default;
    // The job's header has been read and accepted; its bytes are the whole encoded picture.
    virtual void Start(std::shared_ptr<PictureDecodeJob> job) = 0;
};

} // namespace Engine
