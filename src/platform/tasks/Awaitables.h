#pragma once

#include "platform/core/Ambient.h"
#include "platform/core/Log.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

#include <functional>

namespace Engine {

namespace Detail {
// Suspends the awaiting task on the running scheduler with the condition `makeCondition` builds
// from it. Outside a scheduler (no engine running, or a task that was never started) the task
// cannot resume: that is logged and the task stays suspended.
template <class MakeCondition>
void SuspendOn(Task::Handle awaiting, MakeCondition makeCondition) {
    Scheduler* scheduler = Ambient<Scheduler>::Get();
    TaskRun* run = awaiting.promise().run;
    if (!scheduler || !run) {
        Log::Error("A task waited outside the scheduler; it will not resume");
        return;
    }
    scheduler->Suspend(*run, awaiting, makeCondition(*scheduler));
}
} // namespace Detail

// Resume in the next frame's task phase, never in the same frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle awaiting) const {
        Detail::SuspendOn(awaiting, [](const Scheduler& scheduler) { return scheduler.ConditionFromNow(); });
    }
    void await_resume() const noexcept {}
};

// Resume in the first frame whose game time reaches the wait's start plus `seconds`
// (the next frame when `seconds` <= 0).
struct WaitForSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle awaiting) const {
        Detail::SuspendOn(awaiting,
                          [this](const Scheduler& scheduler) { return scheduler.ConditionFromNow(seconds); });
    }
    void await_resume() const noexcept {}
};

// Resume in the first task phase, from the next frame on, in which `predicate` answers true.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle awaiting) const {
        Detail::SuspendOn(awaiting, [this](const Scheduler& scheduler) {
            return scheduler.ConditionFromNow(0.0, predicate);
        });
    }
    void await_resume() const noexcept {}
};

} // namespace Engine
