#pragma once

#include "game/Box.h"
#include "game/GameState.h"

namespace quibbix {

// Told what happens in a game, move by move, by the game itself: for whoever keeps account of how
// it was played. Every call comes after the move it tells of has been shown.
class TurnObserver {
  public:
    virtual ~TurnObserver() = default;
    // A game begins: the game started, or the player confirmed a reset.
    virtual void newGame() = 0;
    // The dice were rolled: `game` as it stood when they landed, before any award they bring (the
    // dice that were held for the roll are still held).
    virtual void rolled(const GameState& game) = 0;
    // The player entered `points` in `box`.
    virtual void scored(Box box, int points) = 0;
    // The last score entered was taken back: the roll it was entered from waits for a choice again.
    virtual void entryTakenBack() = 0;
    // The roll just told of was a five of a kind: it scored itself and ended the turn.
    virtual void fiveOfAKindAwarded() = 0;
};

}  // namespace quibbix
