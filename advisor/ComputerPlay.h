#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "advisor/Advice.h"
#include "game/Box.h"
#include "game/ComputerLevel.h"
#include "game/ComputerMove.h"
#include "game/GameState.h"

namespace quibbix::advisor {

// What a level is made of, and what it is worth.
struct LevelStrength {
    ComputerLevel level;
    // How many points a choice may lose against the best before the level all but never makes it:
    // a choice that loses this many is taken e times less often than the best one. None for
    // perfect play.
    double carelessness;
    // The mean final score the level plays for, over many games (docs/best-play.md).
    double promisedMean;
};

const LevelStrength& strengthOf(ComputerLevel level);

// A computer opponent's choices, all made from best play's values: perfect play takes the best, as
// the hint does; a lower level errs as people do, more often where little is at stake, since a
// choice is taken the less often the more points it loses (each in proportion to e^(-loss /
// carelessness)). Its draws are its own, never the dice's.
class ComputerChooser {
  public:
    ComputerChooser(ComputerLevel level, uint64_t seed);

    // One of `choices`, the best first as Advisor::choicesAfterRoll gives them; not empty.
    const Choice& choose(const std::vector<Choice>& choices);

  private:
    double carelessness_;
    std::mt19937_64 draws_;
    std::vector<double> weights_;  // kept from one choice to the next
};

// A computer opponent's turns, a move at a time, as a person plays them: a roll, the dice to keep
// held or put back one click each from left to right, the next roll, and at last the entry. What
// to keep and where to score it is chosen once for each roll, at the player's level.
class ComputerPlayer {
  public:
    // `advisor` is the caller's, from best play's solution, and must outlive this player.
    ComputerPlayer(Advisor& advisor, ComputerLevel level, uint64_t seed);

    // The next move in `game`, the state of this player's turn. Throws std::invalid_argument for a
    // full card.
    ComputerMove nextMove(const GameState& game);

  private:
    Advisor& advisor_;
    ComputerChooser chooser_;
    // What was chosen for the roll on the table, and the card, faces and rolls it was chosen at.
    std::optional<Choice> chosen_;
    CardState chosenOn_;
    std::array<int, DieCount> chosenFaces_{};
    int chosenAt_ = 0;
};

}  // namespace quibbix::advisor
