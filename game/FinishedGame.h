#pragma once

#include <cstdint>

#include "game/Box.h"
#include "game/GameState.h"

namespace quibbix {

// A game whose card was full, as it is kept in the player's record.
struct FinishedGame {
    int64_t endedAt = 0;  // UTC, seconds since 1970-01-01
    int64_t total = 0;
    bool bonus = false;
    // Every box's points; the five-of-a-kind box holds the sum of its awards.
    PerBox<int64_t> boxes{};
    int64_t fiveOfAKindAwards = 0;
    bool undoUsed = false;
    bool hintShown = false;

    bool operator==(const FinishedGame&) const = default;

    // The game whose card `game` holds; the time it ended is for the record to set.
    static FinishedGame of(const GameState& game) {
        FinishedGame finished;
        finished.total = game.card.total.value_or(0);
        finished.bonus = game.card.bonus.has_value();
        for (Box box : AllBoxes) {
            finished.boxes[box] = game.card.boxes[box].value_or(0);
        }
        finished.fiveOfAKindAwards = game.card.fiveOfAKindAwards();
        finished.undoUsed = game.undoUsed;
        finished.hintShown = game.hintShown;
        return finished;
    }
};

}  // namespace quibbix
