// The runner as a user starts it: "csavarlabda-batch --example "Foci 1" --csv
// f.csv --bmp f.bmp", a whole process from its start to its exit, the
// libraries' loading included (the goal: at most 60 ms, counter "median_ms").
// Also a run that needs the full runner's parts (a PNG of the plots), for what
// handing over costs.
#include "median.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Runs the runner with `arguments` in `folder`, its output to /dev/null;
// returns its exit status, or -1 when it could not be started.
int runRunner(const std::vector<std::string>& arguments, const std::string& folder) {
    std::vector<char*> argv;
    static char name[] = CSAVARLABDA_BATCH;
    argv.push_back(name);
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    const int started = posix_spawn(&pid, name, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void runTimed(benchmark::State& state, const std::vector<std::string>& arguments) {
    char folderName[] = "/tmp/bench_batch_XXXXXX";
    const std::string folder = mkdtemp(folderName);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int status = runRunner(arguments, folder);
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        milliseconds.push_back(elapsed * 1000);
        if (status != 0) state.SkipWithError("the runner failed");
    }
    state.counters["median_ms"] = bench::median(milliseconds);
    for (const char* file : {"f.csv", "f.bmp", "f.png"})
        std::remove((folder + "/" + file).c_str());
    rmdir(folder.c_str());
}

void BM_RunnerCsvAndPicture(benchmark::State& state) {
    runTimed(state, {"--example", "Foci 1", "--csv", "f.csv", "--bmp", "f.bmp"});
}
BENCHMARK(BM_RunnerCsvAndPicture)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void BM_RunnerPlots(benchmark::State& state) {
    runTimed(state, {"--example", "Foci 1", "--plot", "f.png", "--size", "800x600"});
}
BENCHMARK(BM_RunnerPlots)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
