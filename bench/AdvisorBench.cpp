// The advisor's solution of the whole game, and one turn of it.
#include <benchmark/benchmark.h>

#include <vector>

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

}  // namespace

BENCHMARK_MAIN();
