#pragma once

#include <array>
#include <optional>
#include <vector>

#include "advisor/Dice.h"
#include "advisor/Solution.h"
#include "advisor/Turn.h"

namespace quibbix::advisor {

// One thing the player may do with the dice on the table.
struct Choice {
    std::optional<Box> box;  // enter the dice's points here (a zero in box 12) ...
    // ... or, without a box, keep these dice (true: the die at that place) and roll the others.
    std::array<bool, DieCount> held{};
    double expected = 0;  // expected points still to come, this turn's included
};

// The value of every choice at any moment of a game, from best play's solution.
class Advisor {
  public:
    explicit Advisor(const Solution& solution) : solution_(solution), turn_(solution.values()) {}

    // Every choice with `faces` on the table and `rollsLeft` (0..2) rolls left, the best first;
    // holds that keep the same faces are offered once, keeping the first dice of each face. Throws
    // std::invalid_argument for a moment no game reaches: a full card, a five of a kind (it ends
    // the turn by itself), faces outside 1..6, rolls left outside 0..2, an upper sum the card
    // cannot make.
    std::vector<Choice> choicesAfterRoll(const TurnStart& start,
                                         const std::array<int, DieCount>& faces, int rollsLeft);

  private:
    const Solution& solution_;
    Turn turn_;
    std::optional<TurnStart> worked_;  // the turn `turn_` holds, kept for the turn's next choice
};

}  // namespace quibbix::advisor
