#pragma once

#include <optional>
#include <vector>

#include "advisor/Advice.h"
#include "advisor/GameJournal.h"
#include "advisor/Solution.h"

namespace quibbix::advisor {

// One decision of a game held up against best play.
struct ReviewedDecision {
    JournalEntry roll;           // the roll and what was done with it
    std::optional<Choice> best;  // none for a five of a kind: nothing was chosen
    double chosenFinal = 0;      // expected final score after the choice, best play on
    double bestFinal = 0;        // the same after the best choice
    // Expected points the choice cost: bestFinal - chosenFinal, 0 for a best choice.
    double cost() const { return bestFinal - chosenFinal; }
};

// How a game went, decision by decision, against best play.
struct GameReview {
    std::vector<ReviewedDecision> decisions;  // every decided roll, in the order played
    double totalCost = 0;
    double bestFromStart = 0;  // the expected final score of best play from a new game
    // The expected final score with best play from then on: at the start, then after each turn.
    std::vector<double> expectedByTurn;
};

// Reviews the rolls of `entries` (a roll not yet decided is left out): a game's from its start, as
// a journal keeps them.
GameReview reviewGame(const Solution& solution, const std::vector<JournalEntry>& entries);

}  // namespace quibbix::advisor
