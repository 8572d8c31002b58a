// The first hint of a run of the program, as the player gets it: the module of the record and best
// play's advice loaded, the shipped solution read and checked, then the advice. The goal is a
// frame, 16 ms. A module is mapped once in a process, so each run is a process of its own (forked
// from this one, which holds only what the game holds before its first hint), timed inside it.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "advisor/Hint.h"
#include "bench/CostliestHint.h"
#include "window/RecordAndAdviceOnDemand.h"

namespace {

using namespace quibbix;

// Seconds to the first hint, or a negative number when there was none.
double firstHintInThisProcess() {
    const auto start = std::chrono::steady_clock::now();
    RecordAndAdviceOnDemand recordAndAdvice({}, QUIBBIX_PROGRAM_DIRECTORY);
    if (!recordAndAdvice.hintAt(bench::costliestHint())) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void firstHintWithTheModule(benchmark::State& state) {
    for (auto _ : state) {
        int channel[2];
        if (pipe(channel) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = fork();
        if (child == 0) {
            const double seconds = firstHintInThisProcess();
            const bool written = write(channel[1], &seconds, sizeof seconds) == sizeof seconds;
            _exit(written ? 0 : 1);
        }
        double seconds = -1;
        const bool answered =
            child > 0 && read(channel[0], &seconds, sizeof seconds) == sizeof seconds;
        close(channel[0]);
        close(channel[1]);
        if (child > 0) {
            waitpid(child, nullptr, 0);
        }
        if (!answered || seconds < 0) {
            state.SkipWithError("no hint from the module");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(firstHintWithTheModule)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
