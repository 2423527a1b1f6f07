#pragma once

#include "platform/core/Toolchain.h"

#include <string>
#include <utility>

namespace Corvane::Quintara::Runner {

// Where a running walkthrough waits for its next frame: the driver that steps the app resumes it
// there, telling it whether the frame ran.
struct WalkthroughPause {
    std::coroutine_handle<> resumePoint;
    bool frameRan = true;
};

// A walkthrough command in progress: a coroutine that pauses whenever it needs the app to run one
// frame (co_await WalkthroughStep::NextFrame{}, which gives whether it ran) and ends with what it
// found, empty when the command held. Awaiting another step runs it nested, at once. So one script
// runs alike whether a loop steps the app between its frames (headless, the window) or the
// browser's animation frames do.
class [[nodiscard]] WalkthroughStep {
public:
    struct promise_type {
        std::string found;
        std::coroutine_handle<> continuation;
        WalkthroughPause* pause = nullptr;

        WalkthroughStep get_return_object() {
            return WalkthroughStep(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return Continue{}; }
        void return_value(std::string value) { found = std::move(value); }
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    struct NextFrame {
        WalkthroughPause* pause = nullptr;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle waiting) noexcept {
            pause = waiting.promise().pause;
            pause->resumePoint = waiting;
        }
        bool await_resume() const noexcept { return pause->frameRan; }
    };

    WalkthroughStep(WalkthroughStep&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    WalkthroughStep& operator=(WalkthroughStep&&) = delete;
    WalkthroughStep(const WalkthroughStep&) = delete;
    ~WalkthroughStep() {
        if (m_Handle)
            m_Handle.destroy();
    }

    // Runs the step as the outermost one, up to its first pause (or its end).
    void Start(WalkthroughPause& pause) {
        m_Handle.promise().pause = &pause;
        Handle handle = m_Handle;
        handle.resume();
    }
    bool Done() const { return m_Handle.done(); }
    const std::string& Found() const { return m_Handle.promise().found; }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept {
        m_Handle.promise().continuation = outer;
        m_Handle.promise().pause = outer.promise().pause;
        return m_Handle;
    }
    std::string await_resume() { return std::move(m_Handle.promise().found); }

private:
    struct Continue {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept {
            const auto continuation = finished.promise().continuation;
            return continuation ? continuation : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    explicit WalkthroughStep(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

} // namespace Corvane::Quintara::Runner
