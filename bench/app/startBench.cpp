// Time from process start to the main window shown: Quadrivo's start-up
// against a minimal Qt program with one empty main window, both started
// as processes on the same display (run under Xvfb or offscreen).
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
            state.SkipWithError("the window was not shown");
            break;
        }
    }
}

void BM_StartQuadrivo(benchmark::State& state) { messen(state, QUADRIVO_START_QUADRIVO); }
void BM_StartLeeresFenster(benchmark::State& state) { messen(state, QUADRIVO_START_LEER); }

} // namespace

BENCHMARK(BM_StartLeeresFenster)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(BM_StartQuadrivo)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK_MAIN();
