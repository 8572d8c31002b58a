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

// The first turn of a game, on made-up values of the turns after it: the unit the whole table
// repeats for each turn start.
void oneTurn(benchmark::State& state) {
    std::vector<double> later(TurnStartCount, 100.0);
    Turn turn(later);
    const TurnStart start{0, 0,
                          state.range(0) == 0 ? FiveOfAKindBox::Open : FiveOfAKindBox::Awarded};
    for (auto _ : state) {
        if (state.range(1) == 0) {
            turn.evaluate(start, 200.0);
        } else {
            benchmark::DoNotOptimize(turn.evaluateWithSlope(start, 200.0));
        }
        benchmark::DoNotOptimize(turn.beforeFirstRoll());
    }
}
BENCHMARK(oneTurn)->Args({0, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
