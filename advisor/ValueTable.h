#pragma once

#include <vector>

#include "advisor/TurnStart.h"

namespace quibbix::advisor {

// The expected points still to come under best play from the start of every turn of every game:
// the whole solution of the game's rules.
class ValueTable {
  public:
    // Solves the game from nothing, over `threads` threads (0: one per core).
    static ValueTable solve(int threads = 0);
    // Takes values read from somewhere; the caller has checked them.
    explicit ValueTable(std::vector<double> values) : values_(std::move(values)) {}

    double expected(const TurnStart& start) const {
        return values_[static_cast<size_t>(indexOf(start))];
    }
    // The expected final score of a new game.
    double newGame() const { return expected(TurnStart{}); }

    // Indexed by indexOf; unreachable turns hold 0.
    const std::vector<double>& values() const { return values_; }

  private:
    std::vector<double> values_;
};

}  // namespace quibbix::advisor
