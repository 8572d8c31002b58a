// The advisor's solution of the whole game, one turn of it, and the review of a whole game.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "advisor/BestPlay.h"
#include "advisor/ComputerPlay.h"
#include "advisor/Review.h"
#include "advisor/Solution.h"
#include "advisor/SolutionFile.h"
#include "advisor/Turn.h"

namespace {

using namespace quibbix::advisor;

void wholeSolution(benchmark::State& state) {
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Solution::solve(threads).newGame());
    }
}
BENCHMARK(wholeSolution)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first turns of four games side by side, on made-up values of the turns after them: the
// unit the whole solution repeats. Argument: 0 for an open box 12, 1 for box 12 awarded with the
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

// The review of a whole game, after the solution has been read: what the review window waits for.
void reviewOfAGame(benchmark::State& state) {
    static const Solution solution = Solution::solve();
    GameJournal journal;
    playBestGame(solution, 1, 0, journal);
    for (auto _ : state) {
        benchmark::DoNotOptimize(reviewGame(solution, journal.entries()).totalCost);
    }
}
BENCHMARK(reviewOfAGame)->Unit(benchmark::kMillisecond);

// Reading and checking the shipped solution, the first review's share (QUIBBIX_BEST_PLAY_TABLE).
void readShippedSolution(benchmark::State& state) {
    for (auto _ : state) {
        std::string problem;
        benchmark::DoNotOptimize(readSolution(QUIBBIX_BEST_PLAY_TABLE, problem));
    }
}
BENCHMARK(readShippedSolution)->Unit(benchmark::kMillisecond);

// A computer opponent's decision at its costliest, the first roll of a turn with every box open
// (the whole turn is worked out), once best play's solution is read: what the board's pace waits
// for between the computer's moves. Two cards take turns so that each decision works its turn out
// anew. Argument: the level, weakest first.
void computerDecision(benchmark::State& state) {
    static const Solution solution = Solution::solve();
    Advisor advisor(solution);
    ComputerPlayer player(advisor, static_cast<quibbix::ComputerLevel>(state.range(0)), 1);
    std::array<quibbix::GameState, 2> games{};
    for (quibbix::GameState& game : games) {
        game.rollsTaken = 1;
        for (int die = 0; die < quibbix::DieCount; ++die) {
            game.dice[static_cast<size_t>(die)].pips = 1 + die;
        }
    }
    games[1].card.boxes[quibbix::Box::Chance] = 20;
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(player.nextMove(games[next]));
        next = 1 - next;
    }
}
BENCHMARK(computerDecision)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
