#pragma once

// The game as it stands, as one value: the game hands it out and is set up from it, and whoever
// follows the game (the screen reader, best play's hint, the journal, the record, undo) reads it
// or derives its own view from it, so that the card is declared here once. A game of several
// players is a list of these, one card each, and whose turn it is.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Box.h"
#include "game/Players.h"
#include "game/Rules.h"
#include "table/DiceTable.h"

namespace quibbix {

// The score card: the thirteen boxes, the upper bonus and the grand total.
struct CardState {
    PerBox<std::optional<int64_t>> boxes{};  // none while a box is open
    std::optional<int64_t> bonus;            // the upper bonus once earned, none before
    std::optional<int64_t> total;            // none until the first entry or award of a game

    bool full() const {
        return std::all_of(boxes.begin(), boxes.end(), [](const auto& box) { return box; });
    }
    // How many five-of-a-kind awards the card holds. The box holds 0 or nothing before the first
    // award, then the awards on top of that: no click enters anything but 0 there, since five
    // equal dice score themselves as they land.
    int64_t fiveOfAKindAwards() const {
        const int64_t box = boxes[Box::FiveOfAKind].value_or(0);
        return box <= 0 ? 0 : 1 + (box - Rules.firstFiveOfAKindAward) / Rules.laterFiveOfAKindAward;
    }

    friend bool operator==(const CardState&, const CardState&) = default;
};

inline constexpr int RollsPerTurn = 3;

// Rolls still allowed in a turn after `rollsTaken`: none once the card is full.
constexpr int rollsLeftIn(int rollsTaken, bool cardFull) {
    return cardFull ? 0 : RollsPerTurn - rollsTaken;
}

struct GameState {
    CardState card;
    std::array<Die, DieCount> dice{};  // faces, where they lie and which are held
    int rollsTaken = 0;                // in this turn, 0..3; 0: the dice stand in the start row
    bool undoUsed = false;             // an entry was taken back in this game
    bool hintShown = false;            // the player was shown best play's hint in this game

    // Rolls still allowed in this turn: none once the card is full.
    int rollsLeft() const { return rollsLeftIn(rollsTaken, card.full()); }
    std::array<int, DieCount> faces() const {
        std::array<int, DieCount> faces{};
        std::transform(dice.begin(), dice.end(), faces.begin(),
                       [](const Die& d) { return d.pips; });
        return faces;
    }
    std::array<bool, DieCount> held() const {
        std::array<bool, DieCount> held{};
        std::transform(dice.begin(), dice.end(), held.begin(),
                       [](const Die& d) { return d.isHeld(); });
        return held;
    }

    friend bool operator==(const GameState&, const GameState&) = default;
};

// A game of one or more players at one board: each one's state in the order of play, and whose turn
// it is. The dice on the table are the state of the player whose turn it is; the others' lie in the
// start row, their turn not begun.
struct MatchState {
    std::vector<Player> players{Player{}};  // a game alone: one person
    std::vector<GameState> states{GameState{}};
    int turn = 0;

    friend bool operator==(const MatchState&, const MatchState&) = default;
};

}  // namespace quibbix
