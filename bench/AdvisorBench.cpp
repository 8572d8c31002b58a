// The advisor's solution of the whole game, one turn of it, and the review of a whole game.
#include <benchmark/benchmark.h>

#include <vector>

#include "advisor/BestPlay.h"
#include "advisor/Review.h"
#include "advisor/TableFile.h"
#include "advisor/Turn.h"
#include "advisor/ValueTable.h"

namespace {

using namespace quibbix::advisor;

void wholeTable(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ValueTable::solve(threads).newGame());
    }
}
BENCHMARK(wholeTable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first turns of four games side by side, on made-up values of the turns after them: the
// unit the whole table repeats. Argument: 0 for an open box 12, 1 for box 12 awarded with the
// slope the fixed point needs.
void fourTurns(benchmark::State& state) {
    std::vector<double> later(TurnStartCount, 100.0);
    TurnLanes<4> turns(later);
    const bool awarded = state.range(0) == 1;
    const TurnStart start{0, 0, awarded ? FiveOfAKindBox::Awarded : FiveOfAKindBox::Open};
    for (auto _ : state) {
        if (awarded) {
            benchmark::DoNotOptimize(turns.evaluateWithSlope({start, start, start, start}, {}));
        } else {
            turns.evaluate({start, start, start, start}, {});
        }
        benchmark::DoNotOptimize(turns.beforeFirstRoll());
    }
}
BENCHMARK(fourTurns)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The review of a whole game, after the table has been read: what the review window waits for.
void reviewOfAGame(benchmark::State& state) {
    static const ValueTable table = ValueTable::solve();
    GameJournal journal;
    playBestGame(table, 1, 0, journal);
    for (auto _ : state) {
        benchmark::DoNotOptimize(reviewGame(table, journal.entries()).totalCost);
    }
}
BENCHMARK(reviewOfAGame)->Unit(benchmark::kMillisecond);

// Reading and checking the shipped table, the first review's share (QUIBBIX_BEST_PLAY_TABLE).
void readShippedTable(benchmark::State& state) {
    for (auto _ : state) {
        std::string problem;
        benchmark::DoNotOptimize(readTable(QUIBBIX_BEST_PLAY_TABLE, problem));
    }
}
BENCHMARK(readShippedTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
