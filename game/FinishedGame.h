#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Box.h"
#include "game/ComputerLevel.h"
#include "game/GameState.h"

namespace quibbix {

// One player's game whose card was full, as it is kept in the player's record. A game of several
// players is kept as one of these for each of them, made by the caller seat by seat.
struct FinishedGame {
    // Who played it: a person's name (empty for the one person of a game played alone), or a
    // computer's level (and no name, as the game's players have none for a computer).
    std::string name;
    std::optional<ComputerLevel> computer;
    int64_t place = 1;    // among the game's players, 1 for the best; equal totals share a place
    int64_t players = 1;  // how many played the game
    int64_t endedAt = 0;  // UTC, seconds since 1970-01-01
    int64_t total = 0;
    bool bonus = false;
    // Every box's points; the five-of-a-kind box holds the sum of its awards.
    PerBox<int64_t> boxes{};
    int64_t fiveOfAKindAwards = 0;
    bool undoUsed = false;
    bool hintShown = false;

    bool operator==(const FinishedGame&) const = default;

    // The game played alone whose card `game` holds; the time it ended is for the record to set.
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
