/*
 * Pins down in which frame a coroutine runs each of its steps. A test starts a task on a
 * behaviour, advances the world with Frames, and compares a trace whose entries carry the frame
 * number. The count of live locals shows whether a stopped task's frame, and that of a task it
 * awaits, was really destroyed. Tasks are tied to the behaviour that started them, so the tests
 * also switch that owner off at different moments.
 */
#include "platform/core/Time.h"
#include "platform/tasks/Awaitables.h"
#include "support/TestWorld.h"

#include <string>
#include <vector>

namespace {

using Engine::NextFrame;
using Engine::Task;
using Engine::WaitForSeconds;

// Counts live instances, so a test can prove that stopped tasks destroyed their frames.
struct Counted {
    static inline int alive = 0;
    Counted() { ++alive; }
    // Copies must count too, or the destructor of a copy would push the count below the true
    // number.
    Counted(const Counted&) { ++alive; }
    ~Counted() { --alive; }
};

class Owner : public Engine::Behaviour {};

class Scheduling : public Testing::TestWorld {
public:
    // Public because the coroutines call it through a Scheduling reference, which protected access
    // from a derived test class would not allow.
    void Mark(const std::string& what) {
        trace.push_back(what + "@" + std::to_string(Engine::Time::frameCount()));
    }

protected:
    Owner& MakeOwner() { return scene().CreateGameObject("owner").AddComponent<Owner>(); }
    std::vector<std::string> trace;
};

TEST_F(Scheduling, StartedTaskRunsAtOnceAndNextFrameNeverResumesInTheSameFrame) {
    Owner& owner = MakeOwner();
    Frames(1);
    // The fixture comes in as a parameter, not a capture: a coroutine frame keeps its parameters,
    // while captures live in the lambda object, a temporary that dies at the end of this
    // statement.
    owner.StartCoroutine([](Scheduling& self) -> Task {
        self.Mark("begin");
        co_await NextFrame{};
        self.Mark("next");
        co_await NextFrame{};
        self.Mark("end");
    }(*this));
    // Checked before another frame runs, so "begin" can only come from StartCoroutine itself.
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@1"}));
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@1", "next@2", "end@3"}));
    EXPECT_EQ(world.Tasks().ActiveCount(), 0u);
}

TEST_F(Scheduling, WaitForSecondsResumesInTheFirstFrameThatReachesTheTime) {
    Owner& owner = MakeOwner();
    owner.StartCoroutine([](Scheduling& self) -> Task {
        co_await WaitForSeconds{0.1};
        self.Mark("after 0.1s");
        // A wait of zero still gives up the current frame: the first wait ends in frame 4 at 0.1
        // s, this one in frame 5.
        co_await WaitForSeconds{0};
        self.Mark("after 0s");
    }(*this));
    Frames(6, 0.025f); // times 0.025 .. 0.15
    EXPECT_EQ(trace, (std::vector<std::string>{"after 0.1s@4", "after 0s@5"}));
}

TEST_F(Scheduling, NestedTaskContinuesAtOnceWhenItNeverWaitsElseInTheFrameItEnds) {
    Owner& owner = MakeOwner();
    // With wait false the body never suspends, so the outer task goes on within the same call.
    auto inner = [](Scheduling& self, bool wait) -> Task {
        self.Mark(wait ? "inner waits" : "inner runs");
        if (wait)
            co_await NextFrame{};
        self.Mark("inner ends");
    };
    owner.StartCoroutine([](Scheduling& self, auto makeInner) -> Task {
        co_await makeInner(self, false);
        self.Mark("outer after quick");
        co_await makeInner(self, true);
        self.Mark("outer after slow");
    }(*this, inner));
    EXPECT_EQ(trace, (std::vector<std::string>{"inner runs@0", "inner ends@0", "outer after quick@0",
                                               "inner waits@0"}));
    Frames(1);
    // The inner task ends in frame 1 and the outer one continues in that same frame, not one
    // later.
    EXPECT_EQ(trace.back(), "outer after slow@1");
}

TEST_F(Scheduling, TasksResumeInTheOrderTheyBeganWaiting) {
    Owner& owner = MakeOwner();
    auto waiter = [](Scheduling& self, std::string name, int frames) -> Task {
        for (int i = 0; i < frames; ++i)
            co_await NextFrame{};
        self.Mark(name);
    };
    owner.StartCoroutine(waiter(*this, "a", 2));
    owner.StartCoroutine(waiter(*this, "b", 1));
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"b@1", "a@2"}));
}

TEST_F(Scheduling, DeactivatingTheOwnerStopsItsTasksForGoodAndFreesTheirFrames) {
    Owner& owner = MakeOwner();
    auto holder = [](Scheduling& self) -> Task {
        Counted local;
        co_await [](Scheduling& s) -> Task {
            Counted nested;
            co_await WaitForSeconds{10};
            s.Mark("never");
        }(self);
        self.Mark("never either");
    };
    owner.StartCoroutine(holder(*this));
    // One instance lives in the outer frame and one in the awaited inner frame.
    EXPECT_EQ(Counted::alive, 2);
    owner.GetGameObject().SetActive(false);
    // No frame has run since SetActive(false), so the frames are destroyed during that call.
    EXPECT_EQ(Counted::alive, 0);
    owner.GetGameObject().SetActive(true);
    // 1000 frames of 0.1 s make 100 s, far beyond the 10 s wait, so a task that had survived would
    // have left a mark.
    Frames(1000, 0.1f);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(world.Tasks().ActiveCount(), 0u);
}

TEST_F(Scheduling, DisablingTheComponentAloneKeepsItsTasksRunning) {
    Owner& owner = MakeOwner();
    owner.StartCoroutine([](Scheduling& self) -> Task {
        co_await NextFrame{};
        self.Mark("still running");
    }(*this));
    owner.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"still running@1"}));
}

TEST_F(Scheduling, ATaskThatDeactivatesItsOwnOwnerFinishesTheStepAndStops) {
    Owner& owner = MakeOwner();
    owner.StartCoroutine([](Scheduling& self, Owner& me) -> Task {
        Counted local;
        co_await NextFrame{};
        // The task is running while its owner goes inactive, so its frame can't be destroyed under
        // it; it runs on to the next co_await and ends there.
        me.GetGameObject().SetActive(false);
        self.Mark("rest of the step");
        co_await NextFrame{};
        self.Mark("never");
    }(*this, owner));
    Frames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"rest of the step@1"}));
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(Scheduling, StartingOnAnInactiveBehaviourLogsAnErrorAndRunsNothing) {
    Owner& owner = MakeOwner();
    owner.GetGameObject().SetActive(false);
    owner.StartCoroutine([](Scheduling& self) -> Task {
        self.Mark("ran");
        // Makes the lambda a coroutine; without a co_ keyword in its body it would be a plain
        // function.
        co_return;
    }(*this));
    EXPECT_TRUE(trace.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
}

TEST_F(Scheduling, AnExceptionEndsOnlyThatTaskAndIsLoggedAsAnError) {
    Owner& owner = MakeOwner();
    owner.StartCoroutine([]() -> Task {
        co_await NextFrame{};
        throw std::runtime_error("broken");
    }());
    // The throw happens in frame 1, inside the scheduler's resume, and must not escape from
    // Frames.
    Frames(2);
    EXPECT_TRUE(log.Contains("Task failed: broken"));
    EXPECT_EQ(world.Tasks().ActiveCount(), 0u);
}

} // namespace
