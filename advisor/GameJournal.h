#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "advisor/TurnStart.h"
#include "game/TurnObserver.h"

namespace quibbix::advisor {

// What the player did with one roll.
struct Decision {
    enum class Kind {
        Pending,      // the player has not yet chosen
        Hold,         // kept `held` and rolled the others
        Score,        // entered `points` in `box`
        FiveOfAKind,  // the roll scored itself: there was nothing to choose
    };
    Kind kind = Kind::Pending;
    std::array<bool, DieCount> held{};
    Box box = Box::Ones;
    int points = 0;
};

// One roll of a game and what was done with it.
struct JournalEntry {
    int turn = 1;                          // 1 for the game's first turn
    std::array<int, DieCount> faces{};     // pips, as the dice lie
    int rollsLeft = 0;                     // after this roll
    PerBox<std::optional<int64_t>> boxes;  // the card when the dice landed
    int64_t total = 0;                     // the card's total then, bonus and awards included
    Decision decision;

    // Filled boxes, upper sum (held at 63) and box 12, as best play sees them.
    TurnStart card() const { return turnStartOf(boxes); }
};

// The decisions of the game being played, kept as the game tells them: one entry for every roll.
class GameJournal : public TurnObserver {
  public:
    const std::vector<JournalEntry>& entries() const { return entries_; }

    void newGame() override { entries_.clear(); }
    void rolled(const std::array<bool, DieCount>& held, const std::array<int, DieCount>& faces,
                int rollsLeft, const Scorecard& card) override;
    void scored(Box box, int points) override;
    void entryTakenBack() override;
    void fiveOfAKindAwarded() override;

  private:
    // The roll still waiting for its decision, if any.
    JournalEntry* pending();

    std::vector<JournalEntry> entries_;
};

}  // namespace quibbix::advisor
