#pragma once

#include <optional>

#include "game/BoardView.h"
#include "game/GameState.h"
#include "game/Scorecard.h"
#include "game/ShakeCue.h"
#include "game/TurnObserver.h"
#include "ports/Services.h"
#include "table/DiceTable.h"

namespace quibbix {

// The turn flow: what each thing the player does on the board means for the game. The game owns
// its state, shows it through the view and reaches the outside world only through the services.
class Game {
  public:
    Game(BoardView& view, TableSize table, Services services);

    // Brings the game into the new-game state and shows it.
    void start();
    // Starts a game part-way through, as `state` has it (for tests and set-ups).
    void start(const GameState& state);

    // The game as it stands.
    GameState state() const;

    // A click on Roll: rolls unless the turn's three rolls are used or the card is full.
    void roll();
    // The pointer moved over Roll: the dice may shake, and Roll shows whether a click would roll.
    void pointerOverRoll();
    // A click on a die: holds it or puts it back, once the turn's first roll has been made.
    void toggleDie(int die);
    // A click on a score box: enters the dice's points there, asking first before a zero.
    void scoreBox(Box box);
    // Takes back the last score entry while no roll has followed it: the box is open again and
    // the dice, holds and rolls left are as before it. An award is never taken back.
    void undo();
    // Whether undo() would take an entry back now.
    bool canUndo() const { return beforeLastEntry_.has_value(); }
    // A click on Reset: clears the card for a new game, if the player confirms.
    void reset();
    // A click on Quit: whether the player confirms.
    bool confirmQuit();
    // Tells `observer` every move from now on; it must outlive the game.
    void observe(TurnObserver& observer) { observer_ = &observer; }

    // The player was shown best play's hint in this game; its record says so. A new game clears it.
    void noteHintShown() { hintShown_ = true; }

  private:
    // Rolls still allowed in this turn: none once the card is full.
    int rollsLeft() const { return rollsLeftIn(rollsTaken_, cardFull()); }
    bool cardFull() const { return !card_.hasOpenBox(); }
    // Puts the card, the dice and the turn back as `state` has them.
    void restore(const GameState& state);

    void rollDice();
    // Ends the turn and shows and cheers the five of a kind before its award is entered.
    void cheerFiveOfAKind();
    // A zero stands in the box while the player is asked whether to enter it.
    bool playerEntersZero(Box box);
    void endTurn();
    // Hands the game to the record once, when its card has just been filled.
    void recordIfFull();
    void showDice();
    void showCard();
    void showPointsOnOffer();
    void showRollsLeft();

    BoardView& view_;
    const TableSize tableSize_;
    Services services_;
    DiceTable table_;
    Scorecard card_;
    ShakeCue shake_;
    int rollsTaken_ = 0;  // in this turn, 0..3; 0 means the turn has not started
    bool hintShown_ = false;
    // The game as it stood before the last score entry; none once a roll, a reset or an undo
    // followed.
    std::optional<GameState> beforeLastEntry_;
    bool undoUsed_ = false;
    bool recorded_ = false;  // this game's full card has gone to the record
    TurnObserver* observer_ = nullptr;
};

}  // namespace quibbix
