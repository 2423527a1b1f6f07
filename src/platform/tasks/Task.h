#pragma once

#include "platform/core/Toolchain.h"

#include <exception>
#include <utility>

namespace Engine {

class TaskRun;

// A timed task: a C++20 coroutine that the scheduler resumes frame by frame. A task is lazy: it
// runs only when started on a behaviour (StartCoroutine) or awaited by another task, which runs
// it at once as a nested task and continues right when it ends (symmetric transfer).
class [[nodiscard]] Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        TaskRun* run = nullptr;
        std::exception_ptr exception;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return FinalAwaiter{}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    bool Done() const { return !m_Handle || m_Handle.done(); }
    Handle GetHandle() const { return m_Handle; }
    // Destroys the coroutine frame, and with it every nested task it is awaiting.
    void Reset() {
        if (m_Handle)
            std::exchange(m_Handle, {}).destroy();
    }

    // Awaiting a task runs it nested inside the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept {
        m_Handle.promise().continuation = outer;
        m_Handle.promise().run = outer.promise().run;
        return m_Handle;
    }
    void await_resume() const {
        if (m_Handle && m_Handle.promise().exception)
            std::rethrow_exception(m_Handle.promise().exception);
    }

private:
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept {
            const auto continuation = finished.promise().continuation;
            return continuation ? continuation : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    explicit Task(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

} // namespace Engine
