// The cold start of a returning player, as a whole process: `velbrin run` from nothing through the splash
// and the menu to the greeting ("Hi" and the name beside the menu character), then quit.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* kScript = R"(settings set lang string english
settings set lang_set int 1
settings set PlayerName string Mira
settings set ColorHair string #E0503C
start
wait Play 900
frames 5
click Play
wait TextName 120
quit
)";

// Runs the program with its output thrown away; its exit status, or -1 when it could not start.
int Run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (started != 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_ColdStartToGreeting(benchmark::State& state) {
    std::filesystem::path script = std::filesystem::temp_directory_path() /
                                   ("velbrin-bench-coldstart-" + std::to_string(::getpid()) + ".run");
    std::ofstream(script) << kScript;
    std::vector<std::string> command{VELBRIN_EXECUTABLE, "run", script.string(), "--content",
                                     VELBRIN_CONTENT_DIR};
    for (auto _ : state)
        if (Run(command) != 0) {
            state.SkipWithError("velbrin run failed");
            break;
        }
    std::filesystem::remove(script);
}
BENCHMARK(BM_ColdStartToGreeting)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
