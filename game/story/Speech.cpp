#include "game/story/Speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace {

// The espeak-ng speaking aloud now, or 0; it is not reaped while it is named here, so that its id cannot be
// another process's when it is cut off.
std::mutex speakingLock;
pid_t speaking = 0;

// Starts espeak-ng with the arguments after its name and hands it the text; 0 when it cannot start.
pid_t Start(std::vector<std::string> arguments, const std::string& text) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    arguments.insert(arguments.begin(), "espeak-ng");
    arguments.push_back("--stdin");
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    bool started = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[0]);
    if (started) {
        // espeak-ng reads until the end of its input; a pipe that it closed early loses only the rest.
        std::signal(SIGPIPE, SIG_IGN);
        for (size_t done = 0; done < text.size();) {
            ssize_t n = write(pipeEnds[1], text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
    }
    close(pipeEnds[1]);
    return started ? pid : 0;
}

bool Finished(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string Speech::VoiceFor(const std::string& language) {
    if (language == "english")
        return "en";
    if (language == "spanish")
        return "es";
    // The game's Portuguese is Brazil's.
    if (language == "portuguese")
        return "pt-br";
    if (language == "thai")
        return "th";
    return "";
}

bool Speech::SayAloud(const std::string& voice, const std::string& text) {
    std::lock_guard<std::mutex> lock(speakingLock);
    if (speaking)
        kill(speaking, SIGTERM);
    speaking = Start({"-v", voice}, text);
    if (!speaking) {
        engine::Log::Info("Self-voicing: espeak-ng cannot be started");
        return false;
    }
    // Reaped in the background, so that speaking never holds up a frame.
    std::thread([pid = speaking] {
        siginfo_t info{};
        waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
        {
            std::lock_guard<std::mutex> lock(speakingLock);
            if (speaking == pid)
                speaking = 0;
        }
        waitpid(pid, nullptr, 0);
    }).detach();
    return true;
}

bool Speech::ToFile(const std::string& voice, const std::string& text, const std::filesystem::path& wav) {
    pid_t pid = Start({"-v", voice, "-w", wav.string()}, text);
    if (!pid || !Finished(pid)) {
        engine::Log::Info("Self-voicing: espeak-ng could not write " + wav.filename().string());
        return false;
    }
    return true;
}
