#pragma once

// Where each player of a game stands on its cards: the best total first.
#include <cstdint>
#include <vector>

#include "game/GameState.h"

namespace quibbix {

struct Standing {
    int player = 0;  // in the order of play, from 0
    int place = 1;   // 1 for the winner; equal totals share a place, and the places after them
                     // follow on as if they had not (two firsts, then a third)
    int64_t total = 0;
    bool bonus = false;
    int64_t fivesOfAKind = 0;  // awards

    friend bool operator==(const Standing&, const Standing&) = default;
};

// The standings of the players whose cards these are, in the order of play; equal totals are
// listed in that order too.
std::vector<Standing> standingsOf(const std::vector<CardState>& cards);

}  // namespace quibbix
