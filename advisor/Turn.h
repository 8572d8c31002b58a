#pragma once

#include <array>
#include <span>

#include "advisor/Dice.h"
#include "advisor/TurnStart.h"

namespace quibbix::advisor {

// One turn played best, as an expectimax over rolls and holds, from the values of the turns that
// can follow it. Every value is the expected points still to come, this turn's included.
class Turn {
  public:
    // `later` holds a value for every TurnStart this turn can lead to (indexed by indexOf).
    explicit Turn(std::span<const double> later) : later_(later) {}

    // Works the turn out from `start`. In a turn whose five of a kind leads back to itself (box 12
    // awarded), `self` is the value taken for that turn; the result is then exact only when `self`
    // is the turn's own value.
    void evaluate(const TurnStart& start, double self);
    // As evaluate, also giving how the turn's value grows with `self`: the chance, under the play
    // it found best, that the turn ends in a five of a kind.
    double evaluateWithSlope(const TurnStart& start, double self);

    // The value before the turn's first roll.
    double beforeFirstRoll() const { return beforeFirstRoll_; }
    // With roll `roll` on the table and `rollsLeft` (0..2) rolls left, before choosing.
    double afterRoll(int roll, int rollsLeft) const {
        return afterRoll_[static_cast<size_t>(rollsLeft)][static_cast<size_t>(roll)];
    }
    // Holding `hold` with `rollsLeft` (1..2) rolls left, and rolling the rest.
    double holding(int hold, int rollsLeft) const {
        return holding_[static_cast<size_t>(rollsLeft - 1)][static_cast<size_t>(hold)];
    }
    // Entering the roll's points in an open box (a zero in box 12).
    double scoring(Box box, int roll) const;

  private:
    template <bool WithSlope>
    double work(const TurnStart& start, double self);
    void findBestBoxes();

    std::span<const double> later_;
    TurnStart start_;
    double award_ = 0;
    double beforeFirstRoll_ = 0;
    std::array<double, DiceSpace::RollCount> bestBox_{};
    std::array<std::array<double, DiceSpace::RollCount>, 3> afterRoll_{};
    std::array<std::array<double, DiceSpace::HoldCount>, 2> holding_{};
    // The best hold within each hold, and the slopes, while a layer is worked out.
    std::array<double, DiceSpace::HoldCount + 1> bestWithin_{};
    std::array<std::array<double, DiceSpace::RollCount>, 3> afterRollSlope_{};
    std::array<double, DiceSpace::HoldCount> holdingSlope_{};
    std::array<double, DiceSpace::HoldCount> bestWithinSlope_{};
};

}  // namespace quibbix::advisor
