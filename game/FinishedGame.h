#pragma once

#include <cstdint>

#include "game/Box.h"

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
};

}  // namespace quibbix
