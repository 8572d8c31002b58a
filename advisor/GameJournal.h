#pragma once

#include <vector>

#include "advisor/JournalEntry.h"
#include "game/TurnObserver.h"

namespace quibbix::advisor {

// The decisions of the game being played, kept as the game tells them: one entry for every roll.
class GameJournal : public TurnObserver {
  public:
    const std::vector<JournalEntry>& entries() const { return entries_; }

    void newGame() override { entries_.clear(); }
    void rolled(const GameState& game) override;
    void scored(Box box, int points) override;
    void entryTakenBack() override;
    void fiveOfAKindAwarded() override;

  private:
    // The roll still waiting for its decision, if any.
    JournalEntry* pending();

    std::vector<JournalEntry> entries_;
};

}  // namespace quibbix::advisor
