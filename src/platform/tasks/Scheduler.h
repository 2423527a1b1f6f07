#pragma once

#include "platform/core/Ambient.h"
#include "platform/core/FrameClock.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskRun.h"
#include "platform/tasks/WaitCondition.h"

#include <memory>
#include <vector>

namespace Engine {

// Runs timed tasks on the main thread. A started task runs at once up to its first wait; the
// task phase of each frame resumes every task whose wait is over, in the order they began
// waiting. Stopping an owner's tasks destroys their frames for good; a task that is executing
// when it is stopped finishes its current step and is destroyed when that step returns.
class Scheduler {
public:
    explicit Scheduler(const FrameClock& clock) : m_Clock(clock), m_Scope(*this) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void Start(Task task, const void* owner);
    void StopAll(const void* owner);
    void ResumeReady();

    // Called by awaitables from inside a task: suspend `point` until `condition` is over.
    void Suspend(TaskRun& run, std::coroutine_handle<> point, WaitCondition condition);
    // A wait that starts now and ends in the next frame, or later as the arguments say.
    WaitCondition ConditionFromNow(double seconds = 0.0, std::function<bool()> until = {}) const;

    std::size_t ActiveCount() const;
    std::size_t ActiveCount(const void* owner) const;
    // True while some task waits for time or frames to pass (not for an outside event only).
    bool HasTimedWaits() const;

private:
    void Resume(TaskRun& run);
    void Finish(TaskRun& run);
    void Compact();

    const FrameClock& m_Clock;
    Ambient<Scheduler>::Scope m_Scope;
    std::vector<std::unique_ptr<TaskRun>> m_Runs;
    std::vector<TaskRun*> m_Ready;
    std::uint64_t m_NextWaitSequence = 1;
    int m_Depth = 0;
};

} // namespace Engine
