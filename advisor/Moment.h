#pragma once

// What the board asks of best play and what it answers: data alone, so that the module's interface
// (module/RecordAndAdvice.h) carries it without the solver.

#include <array>
#include <cstdint>
#include <optional>

#include "game/Box.h"
#include "game/GameState.h"
#include "table/DiceTable.h"

namespace quibbix::advisor {

// A moment of a game as best play sees it: all a hint needs.
struct Moment {
    CardState card;
    std::array<int, DieCount> faces{};  // pips
    std::array<bool, DieCount> held{};
    int rollsLeft = 3;  // 3: the turn's first roll is still to come

    static Moment of(const GameState& game) {
        return {.card = game.card,
                .faces = game.faces(),
                .held = game.held(),
                .rollsLeft = game.rollsLeft()};
    }
    friend bool operator==(const Moment&, const Moment&) = default;
};

// What best play does next, and the expected final score it leads to.
struct Hint {
    enum class Kind { Roll, Hold, Score };
    Kind kind = Kind::Roll;
    // For Hold: the dice to have held for the next roll, chosen among equal faces so that as few
    // dice as possible move.
    std::array<bool, DieCount> held{};
    Box box = Box::Chance;  // for Score
    double expectedFinal = 0;
};

}  // namespace quibbix::advisor
