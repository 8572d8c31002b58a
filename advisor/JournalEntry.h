#pragma once

// A game's rolls and what was done with each, as the journal keeps them and the review reads them:
// data alone, so that the module's interface (module/RecordAndAdvice.h) carries it without the
// solver.

#include <array>
#include <cstdint>

#include "advisor/TurnStart.h"
#include "game/Box.h"
#include "game/GameState.h"
#include "table/DiceTable.h"

namespace quibbix::advisor {

// What the player did with one roll.
struct Decision {
    enum class Kind {
        Pending,      // the player has not yet chosen
        Hold,         // kept `held` and rolled the others
        Score,        // entered `points` in `box`
        FiveOfAKind,  // the roll scored itself: there was nothing to choose
    };
    Kind kind = Kind::Pending;
    std::array<bool, DieCount> held{};
    Box box = Box::Ones;
    int points = 0;
};

// One roll of a game and what was done with it.
struct JournalEntry {
    int turn = 1;                       // 1 for the game's first turn
    std::array<int, DieCount> faces{};  // pips, as the dice lie
    int rollsLeft = 0;                  // after this roll
    CardState card;                     // the card when the dice landed
    Decision decision;

    // The card's total then, bonus and awards included.
    int64_t total() const { return card.total.value_or(0); }
    // Filled boxes, upper sum (held at 63) and box 12, as best play sees them.
    TurnStart turnStart() const { return turnStartOf(card.boxes); }
};

}  // namespace quibbix::advisor
