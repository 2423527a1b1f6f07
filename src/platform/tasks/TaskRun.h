#pragma once

#include "platform/tasks/Task.h"
#include "platform/tasks/WaitCondition.h"

#include <cstdint>

namespace Engine {

// The scheduler's record of one started task: its owner, its root frame and the point (the
// innermost nested task) that resumes when its wait is over.
class TaskRun {
public:
    TaskRun(const void* owner, Task root) : m_Owner(owner), m_Root(std::move(root)) {}

    const void* Owner() const { return m_Owner; }
    bool Finished() const { return m_Root.Done(); }
    bool Stopped() const { return m_Stopped; }
    bool Waiting() const { return static_cast<bool>(m_ResumePoint); }

private:
    friend class Scheduler;

    const void* m_Owner;
    Task m_Root;
    std::coroutine_handle<> m_ResumePoint;
    WaitCondition m_Condition;
    std::uint64_t m_WaitSequence = 0;
    bool m_Stopped = false;
    bool m_Executing = false;
};

} // namespace Engine
