// Best play's hint as the board asks for it: the first one reads and checks the shipped solution
// before advising; later ones advise from the solution in memory. The goal is a frame, 16 ms.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "advisor/Advice.h"
#include "advisor/Hint.h"
#include "advisor/SolutionFile.h"
#include "bench/CostliestHint.h"
#include "module/BestPlaySolution.h"

namespace {

using namespace quibbix;

void firstHint(benchmark::State& state) {
    for (auto _ : state) {
        BestPlaySolution solution(QUIBBIX_BEST_PLAY_TABLE);
        benchmark::DoNotOptimize(solution.hintAt(bench::costliestHint()));
    }
}
BENCHMARK(firstHint)->Unit(benchmark::kMillisecond)->UseRealTime();

// A later hint on a turn not yet worked out, as at the first roll of every turn.
void laterHint(benchmark::State& state) {
    std::string problem;
    const std::optional<advisor::Solution> solution =
        advisor::readSolution(QUIBBIX_BEST_PLAY_TABLE, problem);
    advisor::Advisor advisor(*solution);
    advisor::Moment moment = bench::costliestHint();
    bool chanceFilled = false;
    for (auto _ : state) {
        // Two cards in turn, so that every hint works out its turn anew.
        chanceFilled = !chanceFilled;
        moment.card.boxes[Box::Chance] = chanceFilled ? std::optional<int64_t>(20) : std::nullopt;
        benchmark::DoNotOptimize(advisor::hintAt(advisor, *solution, moment));
    }
}
BENCHMARK(laterHint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
