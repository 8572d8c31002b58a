#pragma once

// Games part-way through, as tests set them up.

#include <array>
#include <cstddef>

#include "game/GameState.h"

namespace quibbix::testing {

// The dice showing `faces` at `spots`, none held: as a roll leaves them.
inline std::array<Die, DieCount> diceShowing(const std::array<int, DieCount>& faces,
                                             const std::array<TwipsPoint, DieCount>& spots = {}) {
    std::array<Die, DieCount> dice{};
    for (size_t die = 0; die < dice.size(); ++die) {
        dice[die].pips = faces[die];
        dice[die].position = spots[die];
    }
    return dice;
}

// The game as the turn's `rollsTaken`-th roll leaves it on `card`: the `held` dice in the holder.
inline GameState landed(const std::array<int, DieCount>& faces, int rollsTaken,
                        const std::array<bool, DieCount>& held, const CardState& card) {
    GameState game{.card = card, .dice = diceShowing(faces), .rollsTaken = rollsTaken};
    for (size_t die = 0; die < held.size(); ++die) {
        if (held[die]) {
            game.dice[die].holderSlot = static_cast<int>(die);
        }
    }
    return game;
}

}  // namespace quibbix::testing
