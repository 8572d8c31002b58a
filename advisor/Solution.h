#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "advisor/TurnStart.h"

namespace quibbix::advisor {

// The expected points still to come under best play from the start of every turn of every game:
// the whole solution of the game's rules.
class Solution {
  public:
    // Solves the game from nothing, over `threads` threads (0: one per core).
    static Solution solve(int threads = 0);
    // Takes values read from somewhere; the caller has checked them.
    explicit Solution(std::vector<double> values) : owned_(std::move(values)), values_(owned_) {}
    // Values kept elsewhere (a file mapped into memory) as long as `keeper` lives; the caller has
    // checked them.
    Solution(std::span<const double> values, std::shared_ptr<const void> keeper)
        : keeper_(std::move(keeper)), values_(values) {}
    // A vector moved keeps its buffer, so the values stay where they were.
    Solution(Solution&&) noexcept = default;
    Solution& operator=(Solution&&) noexcept = default;
    Solution(const Solution&) = delete;
    Solution& operator=(const Solution&) = delete;

    double expected(const TurnStart& start) const {
        return values_[static_cast<size_t>(indexOf(start))];
    }
    // The expected final score of a new game.
    double newGame() const { return expected(TurnStart{}); }

    // Indexed by indexOf; unreachable turns hold 0.
    std::span<const double> values() const { return values_; }

  private:
    std::vector<double> owned_;
    std::shared_ptr<const void> keeper_;
    std::span<const double> values_;
};

}  // namespace quibbix::advisor
