/*
 * Records a game's rolls from the observer's callbacks. Each roll appends an entry. While the last
 * entry is Pending, the next event settles it: another roll in the same turn makes it a Hold, an
 * entry makes it a Score, and an award makes it FiveOfAKind. Turn numbers come from that chain.
 */
#include "advisor/GameJournal.h"

namespace quibbix::advisor {

JournalEntry* GameJournal::pending() {
    // Only the last entry can wait for a decision; once decided, no entry is pending.
    if (entries_.empty() || entries_.back().decision.kind != Decision::Kind::Pending) {
        return nullptr;
    }
    return &entries_.back();
}

void GameJournal::rolled(const GameState& game) {
    JournalEntry entry;
    // A roll that follows a roll of the same turn is that roll's decision: the dice it kept.
    if (JournalEntry* before = pending()) {
        before->decision.kind = Decision::Kind::Hold;
        before->decision.held = game.held();
        entry.turn = before->turn;
    } else if (!entries_.empty()) {
        entry.turn = entries_.back().turn + 1;
    }
    entry.faces = game.faces();
    entry.rollsLeft = game.rollsLeft();
    entry.card = game.card;
    entries_.push_back(entry);
}

void GameJournal::scored(Box box, int points) {
    if (JournalEntry* roll = pending()) {
        roll->decision.kind = Decision::Kind::Score;
        roll->decision.box = box;
        roll->decision.points = points;
    }
}

void GameJournal::entryTakenBack() {
    // Only an entry on the last roll is undone, returning it to Pending so the next entry can
    // settle it again.
    if (!entries_.empty() && entries_.back().decision.kind == Decision::Kind::Score) {
        entries_.back().decision = Decision{};
    }
}

void GameJournal::fiveOfAKindAwarded() {
    if (JournalEntry* roll = pending()) {
        roll->decision.kind = Decision::Kind::FiveOfAKind;
    }
}

}  // namespace quibbix::advisor
