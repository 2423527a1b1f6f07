#pragma once

// What the standard libraries of the builds lack, filled in one place: the web build's libc++ 14
// has C++20 coroutines only under their experimental names, and no floating-point from_chars;
// the page has no threads (a page with threads needs cross-origin isolation from its host).
// Code includes this header instead of <coroutine>, calls Engine::FromChars for numbers with a
// fraction, asks HasWorkerThreads before starting a thread and moves a file without replacing
// another with RenameWithoutReplacing (the page's C library has no renameat2); everywhere else
// the standard forms serve every build.

#include <charconv>
#include <system_error>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// Clang 14 accepts the experimental types under the standard names.
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif

namespace Engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool HasWorkerThreads = false;
#else
inline constexpr bool HasWorkerThreads = true;
#endif

// std::from_chars for float and double, in its plain decimal format: no leading space, no '+',
// no hexadecimal.
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

// Moves `from` to `to` unless `to` exists: 0, or -1 with errno set (EEXIST when it exists). Atomic
// on the desktop (renameat2 with RENAME_NOREPLACE); in the page, whose files no other process
// shares, a check and a rename.
int RenameWithoutReplacing(const char* from, const char* to);

} // namespace Engine
