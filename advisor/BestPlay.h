#pragma once

#include <cstdint>
#include <vector>

#include "advisor/Solution.h"
#include "game/ComputerLevel.h"
#include "game/TurnObserver.h"

namespace quibbix::advisor {

// How one game went.
struct GameResult {
    int64_t score = 0;
    bool bonus = false;
    int fivesOfAKind = 0;  // awards in the game
};

// Plays `games` whole games through the game core, every choice the advisor's best, on dice drawn
// from `seed`: game i rolls the same dice whatever the number of threads (0: one per core).
std::vector<GameResult> playBest(const Solution& solution, int games, uint64_t seed,
                                 int threads = 0);
// The same games, every move a computer opponent's of `level` (ComputerPlayer); at
// ComputerLevel::Perfect they are playBest's.
std::vector<GameResult> playAtLevel(const Solution& solution, ComputerLevel level, int games,
                                    uint64_t seed, int threads = 0);

// Game `number` of those, its moves told to `watcher`.
GameResult playBestGame(const Solution& solution, uint64_t seed, int number, TurnObserver& watcher);

// What a number of games came to.
struct PlaySummary {
    int games = 0;
    double mean = 0;
    double standardDeviation = 0;
    double standardError = 0;
    std::vector<std::pair<int, int64_t>> percentiles;  // (percent, score), 0 and 100 included
    double bonusShare = 0;                             // games with the upper bonus
    double fiveOfAKindShare = 0;                       // games with at least one five of a kind
    double fivesOfAKindMean = 0;                       // awards per game
};

PlaySummary summarise(const std::vector<GameResult>& results);

}  // namespace quibbix::advisor
