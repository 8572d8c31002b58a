#pragma once

#include <array>
#include <span>
#include <vector>

#include "advisor/Dice.h"
#include "advisor/TurnStart.h"

namespace quibbix::advisor {

// Turns played best, as an expectimax over rolls and holds, from the values of the turns that can
// follow them. Every value is the expected points still to come, this turn's included.
//
// `Lanes` turn starts of one card (the same boxes filled and box 12 alike, upper sums apart) are
// worked out side by side: their dice are the same, so every step runs over the lanes at once and
// each index into the hands is read once for all of them.
template <int Lanes>
class TurnLanes {
  public:
    using Values = std::array<double, Lanes>;

    // `later` holds a value for every TurnStart these turns can lead to (indexed by indexOf).
    explicit TurnLanes(std::span<const double> later) : later_(later) {}

    // Works the turns out. In a turn whose five of a kind leads back to itself (box 12 awarded),
    // `self` is the value taken for that turn; the result is then exact only when `self` is the
    // turn's own value.
    void evaluate(const std::array<TurnStart, Lanes>& starts, const Values& self);
    // As evaluate, also giving how each turn's value grows with `self`: the chance, under the play
    // found best, that the turn ends in a five of a kind.
    Values evaluateWithSlope(const std::array<TurnStart, Lanes>& starts, const Values& self);

    // The value before the turn's first roll.
    const Values& beforeFirstRoll() const { return beforeFirstRoll_; }
    // Holding `hold` with `rollsLeft` (1..2) rolls left, and rolling the rest.
    double holding(int lane, int hold, int rollsLeft) const {
        return holding_[static_cast<size_t>(rollsLeft - 1)][static_cast<size_t>(hold)]
                       [static_cast<size_t>(lane)];
    }
    // Entering the roll's points in an open box (a zero in box 12).
    double scoring(int lane, Box box, int roll) const;

  private:
    template <bool WithSlope>
    Values work(const std::array<TurnStart, Lanes>& starts, const Values& self);
    void findBestBoxes();

    std::span<const double> later_;
    std::array<TurnStart, Lanes> starts_{};
    Values award_{};
    Values beforeFirstRoll_{};
    std::vector<Values> bestBox_ = std::vector<Values>(DiceSpace::RollCount);
    std::vector<Values> rolled_ = std::vector<Values>(DiceSpace::RollCount);
    std::array<std::vector<Values>, 2> holding_{std::vector<Values>(DiceSpace::HoldCount),
                                                std::vector<Values>(DiceSpace::HoldCount)};
    // The best hold within each hold, and the slopes, while a layer is worked out.
    std::vector<Values> bestWithin_ = std::vector<Values>(DiceSpace::HoldCount + 1);
    std::vector<Values> rolledSlope_ = std::vector<Values>(DiceSpace::RollCount);
    std::vector<Values> holdingSlope_ = std::vector<Values>(DiceSpace::HoldCount);
    std::vector<Values> bestWithinSlope_ = std::vector<Values>(DiceSpace::HoldCount + 1);
};

// One turn, for advice.
class Turn {
  public:
    explicit Turn(std::span<const double> later) : lanes_(later) {}

    void evaluate(const TurnStart& start, double self) { lanes_.evaluate({start}, {self}); }
    double beforeFirstRoll() const { return lanes_.beforeFirstRoll()[0]; }
    double holding(int hold, int rollsLeft) const { return lanes_.holding(0, hold, rollsLeft); }
    double scoring(Box box, int roll) const { return lanes_.scoring(0, box, roll); }

  private:
    TurnLanes<1> lanes_;
};

extern template class TurnLanes<1>;
extern template class TurnLanes<4>;

}  // namespace quibbix::advisor
