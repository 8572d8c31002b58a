#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/Box.h"
#include "game/GameState.h"
#include "game/Rules.h"

namespace quibbix {

inline constexpr int64_t UpperBonus = Rules.upperBonus;

// The thirteen score boxes with the upper bonus and the grand total. Values are 64-bit: the
// five-of-a-kind box grows by 100 with every award and must never wrap.
class Scorecard {
  public:
    Scorecard() = default;
    // The card exactly as `card` has it: a game set up part-way through, or an entry taken back.
    explicit Scorecard(const CardState& card) : card_(card) {}

    const CardState& state() const { return card_; }

    bool isOpen(Box box) const { return !card_.boxes[box].has_value(); }
    bool hasOpenBox() const { return !card_.full(); }

    // What a box holds: none while it is open.
    std::optional<int64_t> points(Box box) const { return card_.boxes[box]; }
    // The upper bonus once earned, none before.
    std::optional<int64_t> bonus() const { return card_.bonus; }
    // None until the first entry or award of a game.
    std::optional<int64_t> total() const { return card_.total; }
    // How many five-of-a-kind awards the card holds.
    int64_t fiveOfAKindAwards() const { return card_.fiveOfAKindAwards(); }

    // Enters a score in an open box, and brings the bonus (once the upper boxes sum to 63 or more)
    // and the total up to date.
    void enter(Box box, int64_t points);
    // Adds the award for a five of a kind into its box, on top of whatever the box holds (50 the
    // first time in a game, 100 every later time), and brings the total up to date.
    void takeFiveOfAKindAward();
    void clear();

  private:
    void updateTotal();

    CardState card_;
};

}  // namespace quibbix
