#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "advisor/Advice.h"
#include "game/ComputerLevel.h"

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

}  // namespace quibbix::advisor
