// Time from process start to the first painted frame: the program's real
// main (services, registrations, windows) against a minimal Qt program with
// one empty main window, both started as processes on the same display (run
// under Xvfb or offscreen), alternating start by start; each side's time is
// the median of its starts.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace {

bool starte(const std::string& programm)
{
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(programm.c_str()), nullptr};
    if (posix_spawn(&pid, programm.c_str(), nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void messen(benchmark::State& state, const std::string& programm)
{
    for (auto _ : state) {
        if (!starte(programm)) {
            state.SkipWithError("no frame was painted");
            break;
        }
    }
}

void BM_StartQuadrivo(benchmark::State& state) { messen(state, QUADRIVO_START_QUADRIVO); }
void BM_StartLeeresFenster(benchmark::State& state) { messen(state, QUADRIVO_START_LEER); }

} // namespace

// One start per repetition; with --benchmark_enable_random_interleaving the
// two sides alternate.
BENCHMARK(BM_StartLeeresFenster)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->UseRealTime()
    ->ReportAggregatesOnly();
BENCHMARK(BM_StartQuadrivo)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->UseRealTime()
    ->ReportAggregatesOnly();
BENCHMARK_MAIN();
