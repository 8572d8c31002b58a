// Best play's hint as the board asks for it: the first one reads and checks the shipped table
// before advising; later ones advise from the table in memory. The goal is a frame, 16 ms.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "advisor/Advice.h"
#include "advisor/Hint.h"
#include "advisor/TableFile.h"
#include "bench/CostliestHint.h"
#include "window/BestPlayTable.h"

namespace {

using namespace quibbix;

void firstHint(benchmark::State& state) {
    for (auto _ : state) {
        BestPlayTable table(QUIBBIX_BEST_PLAY_TABLE);
        benchmark::DoNotOptimize(table.hintAt(bench::costliestHint()));
    }
}
BENCHMARK(firstHint)->Unit(benchmark::kMillisecond)->UseRealTime();

// A later hint on a turn not yet worked out, as at the first roll of every turn.
void laterHint(benchmark::State& state) {
    std::string problem;
    const std::optional<advisor::ValueTable> table =
        advisor::readTable(QUIBBIX_BEST_PLAY_TABLE, problem);
    advisor::Advisor advisor(*table);
    advisor::Moment moment = bench::costliestHint();
    bool chanceFilled = false;
    for (auto _ : state) {
        // Two cards in turn, so that every hint works out its turn anew.
        chanceFilled = !chanceFilled;
        moment.boxes[Box::Chance] = chanceFilled ? std::optional<int64_t>(20) : std::nullopt;
        benchmark::DoNotOptimize(advisor::hintAt(advisor, *table, moment));
    }
}
BENCHMARK(laterHint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
