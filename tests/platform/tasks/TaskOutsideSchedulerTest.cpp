#include "platform/core/Ambient.h"
#include "platform/core/CaptureLogSink.h"
#include "platform/core/LogRouter.h"
#include "platform/tasks/Awaitables.h"

#include <gtest/gtest.h>

namespace {

using Engine::Task;

Task WaitsOneFrame() {
    co_await Engine::NextFrame{};
}
Task WaitsOneSecond() {
    co_await Engine::WaitForSeconds{1.0};
}
Task WaitsForACondition() {
    co_await Engine::WaitUntil{[] {
        return true;
    }};
}

// With no engine running there is no scheduler to resume a task: each kind of wait says so in the
// log and leaves the task suspended, instead of reaching for a scheduler that does not exist.
TEST(TaskOutsideTheScheduler, EveryWaitLogsAndLeavesTheTaskSuspended) {
    Engine::LogRouter router;
    Engine::CaptureLogSink log;
    router.AddSink(log);
    const Engine::Ambient<Engine::LogRouter>::Scope logScope(router);
    ASSERT_EQ(Engine::Ambient<Engine::Scheduler>::Get(), nullptr);

    Task (*const tasks[])() = {&WaitsOneFrame, &WaitsOneSecond, &WaitsForACondition};
    for (const auto makeTask : tasks) {
        Task task = makeTask();
        task.GetHandle().resume();
        EXPECT_FALSE(task.Done());
    }
    const std::vector<std::string> expected(3, "A task waited outside the scheduler; it will not resume");
    EXPECT_EQ(log.Messages(), expected);
}

} // namespace
