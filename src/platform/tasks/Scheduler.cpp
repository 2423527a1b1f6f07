/*
 * Drives each coroutine from its resume point to its next wait, where an awaitable calls Suspend
 * to store a new point and condition. ResumeReady later compares that condition with the frame
 * clock and resumes the run. A step may itself start or stop tasks, so m_Depth counts the resumes
 * in progress and Compact erases runs only once it is back at zero.
 */
#include "platform/tasks/Scheduler.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Engine {

Scheduler::~Scheduler() {
    // Frames are destroyed innermost-last through their owning Task objects.
    m_Runs.clear();
}

void Scheduler::Start(Task task, const void* owner) {
    if (!task.Valid())
        return;
    auto run = std::make_unique<TaskRun>(owner, std::move(task));
    TaskRun& started = *run;
    // Awaitables find their run through this pointer and nested tasks copy it when awaited, so it
    // must be set before the first resume.
    started.m_Root.GetHandle().promise().run = &started;
    started.m_ResumePoint = started.m_Root.GetHandle();
    m_Runs.push_back(std::move(run));
    Resume(started);
}

void Scheduler::StopAll(const void* owner) {
    for (const auto& run : m_Runs) {
        if (run->m_Owner != owner || run->m_Stopped)
            continue;
        run->m_Stopped = true;
        run->m_ResumePoint = {};
        // An executing coroutine cannot be destroyed under itself; Resume resets it once the step
        // returns.
        if (!run->m_Executing)
            run->m_Root.Reset();
    }
    Compact();
}

void Scheduler::ResumeReady() {
    const std::int64_t frame = m_Clock.FrameCount();
    const double time = m_Clock.Time();
    // Kept between frames: the task phase runs every frame and should not allocate.
    m_Ready.clear();
    for (const auto& run : m_Runs)
        if (!run->m_Stopped && run->Waiting() && !run->m_Executing && run->m_Condition.IsOver(frame, time))
            m_Ready.push_back(run.get());
    std::sort(m_Ready.begin(), m_Ready.end(),
              [](const TaskRun* a, const TaskRun* b) { return a->m_WaitSequence < b->m_WaitSequence; });

    // Holds off Compact, which would otherwise delete runs that m_Ready still points to.
    ++m_Depth;
    for (std::size_t i = 0; i < m_Ready.size(); ++i)
        if (TaskRun* run = m_Ready[i]; !run->m_Stopped && run->Waiting())
            Resume(*run);
    --m_Depth;
    Compact();
}

void Scheduler::Suspend(TaskRun& run, std::coroutine_handle<> point, WaitCondition condition) {
    run.m_ResumePoint = point;
    run.m_Condition = std::move(condition);
    run.m_WaitSequence = m_NextWaitSequence++;
}

WaitCondition Scheduler::ConditionFromNow(double seconds, std::function<bool()> until) const {
    WaitCondition condition;
    // With the clock at 10.0, a wait of 2.5 seconds sets untilTime to 12.5; zero or less leaves it
    // unset.
    condition.afterFrame = m_Clock.FrameCount();
    if (seconds > 0.0)
        condition.untilTime = m_Clock.Time() + seconds;
    condition.until = std::move(until);
    return condition;
}

std::size_t Scheduler::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        m_Runs.begin(), m_Runs.end(), [](const auto& run) { return !run->m_Stopped && !run->Finished(); }));
}

std::size_t Scheduler::ActiveCount(const void* owner) const {
    return static_cast<std::size_t>(std::count_if(m_Runs.begin(), m_Runs.end(), [owner](const auto& run) {
        return run->m_Owner == owner && !run->m_Stopped && !run->Finished();
    }));
}

bool Scheduler::HasTimedWaits() const {
    return std::any_of(m_Runs.begin(), m_Runs.end(), [](const auto& run) {
        return !run->m_Stopped && run->Waiting() && !run->m_Condition.until;
    });
}

void Scheduler::Resume(TaskRun& run) {
    // Cleared before resuming, because the step may store its next wait here.
    std::coroutine_handle<> point = std::exchange(run.m_ResumePoint, {});
    run.m_Executing = true;
    ++m_Depth;
    point.resume();
    --m_Depth;
    run.m_Executing = false;
    if (run.m_Stopped)
        run.m_Root.Reset();
    else if (run.Finished())
        Finish(run);
    Compact();
}

void Scheduler::Finish(TaskRun& run) {
    // A nested task's exception is rethrown in its awaiting task, so only one that escapes the
    // root arrives here. It lives in the coroutine frame and must be read before Reset.
    if (const auto& exception = run.m_Root.GetHandle().promise().exception) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& error) {
            Log::Error(std::string("Task failed: ") + error.what());
        } catch (...) {
            Log::Error("Task failed with an unknown exception");
        }
    }
    run.m_Root.Reset();
    run.m_Stopped = true;
}

void Scheduler::Compact() {
    // A task that starts another reaches depth 2; the inner Resume returns at 1 and erases
    // nothing.
    if (m_Depth > 0)
        return;
    std::erase_if(m_Runs,
                  [](const auto& run) { return !run->m_Executing && (run->m_Stopped || run->Finished()); });
}

} // namespace Engine
