#pragma once

// A game's rolls and what was done with each, as the journal keeps them and the review reads them:
// data alone, so that the module's interface (module/RecordAndAdvice.h) carries it without the
// solver.

#include <array>
#include <cstdint>
#include <optional>

#include "advisor/TurnStart.h"
#include "game/Box.h"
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
    int turn = 1;                          // 1 for the game's first turn
    std::array<int, DieCount> faces{};     // pips, as the dice lie
    int rollsLeft = 0;                     // after this roll
    PerBox<std::optional<int64_t>> boxes;  // the card when the dice landed
    int64_t total = 0;                     // the card's total then, bonus and awards included
    Decision decision;

    // Filled boxes, upper sum (held at 63) and box 12, as best play sees them.
    TurnStart card() const { return turnStartOf(boxes); }
};

}  // namespace quibbix::advisor
