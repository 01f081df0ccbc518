#include "engine/backend/sdl/FontLocator.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace engine {
namespace {

// Runs a program found on PATH with these arguments (no shell) and returns what it printed.
bool Capture(std::vector<std::string> args, std::string& out) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed == 0) {
        char buffer[512];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, n);
    }
    close(fds[0]);
    int status = 0;
    if (failed == 0)
        waitpid(pid, &status, 0);
    return failed == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::filesystem::path FontLocator::Find(const std::string& family, bool bold, bool italic,
                                        std::string& error) {
    std::string pattern = family + (bold ? ":bold" : "") + (italic ? ":italic" : "");
    std::string out;
    if (!Capture({"fc-match", "--format=%{family}\n%{file}", pattern}, out)) {
        error = "fontconfig's fc-match did not run; is fontconfig installed?";
        return {};
    }
    size_t feed = out.find('\n');
    std::string found = out.substr(0, feed);
    std::filesystem::path file = feed == std::string::npos ? "" : out.substr(feed + 1);
    // fc-match answers with its nearest family when the one asked for is missing.
    if (found.find(family) == std::string::npos || file.empty() || !std::filesystem::exists(file)) {
        error = "font " + family + " is not installed (fontconfig offers " + found + ")";
        return {};
    }
    return file;
}

}  // namespace engine
