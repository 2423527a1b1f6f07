/*
 * Runs xdg-user-dir as a child process, reads its answer through a pipe, and accepts it only if it
 * names an existing absolute folder. Any failure on that path leads to the same test on HOME.
 */
#include "platform/device/PicturesFolder.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Engine {

namespace {

// A folder name is one line; anything longer is no answer.
constexpr std::size_t MaxAnswerBytes = 4096;

std::optional<std::filesystem::path> ExistingFolder(std::string text) {
    // The tool ends its answer with a newline, which would otherwise become part of the path.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    std::error_code error;
    const std::filesystem::path folder(text);
    if (text.empty() || !folder.is_absolute() || !std::filesystem::is_directory(folder, error))
        return std::nullopt;
    return folder;
}

std::optional<std::string> AskXdgUserDir() {
    int pipeEnds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the started program; the dup2 action
    // gives it the write end as standard output.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::array<char*, 3> arguments{const_cast<char*>("xdg-user-dir"), const_cast<char*>("PICTURES"), nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawnp(&child, "xdg-user-dir", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string answer;
    char buffer[512];
    // The parent's write end is closed by now; were it open, read would never report the end. The
    // loop stops once the answer passes the limit.
    while (spawned == 0 && answer.size() <= MaxAnswerBytes) {
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    // Without a child there is nothing to wait for.
    if (spawned != 0)
        return std::nullopt;
    // Reaps the child, which would otherwise stay a zombie; a signal only restarts the wait.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.size() > MaxAnswerBytes)
        return std::nullopt;
    return answer;
}

} // namespace

std::optional<std::filesystem::path> PicturesFolder::Find() {
    if (const auto answer = AskXdgUserDir())
        if (auto folder = ExistingFolder(*answer))
            return folder;
    const char* home = std::getenv("HOME");
    return home ? ExistingFolder(home) : std::nullopt;
}

} // namespace Engine
