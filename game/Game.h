#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/BoardView.h"
#include "game/GameState.h"
#include "game/Scorecard.h"
#include "game/ShakeCue.h"
#include "game/Standings.h"
#include "game/TurnObserver.h"
#include "ports/Services.h"
#include "table/DiceTable.h"

namespace quibbix {

// Who makes a move: a person at the board, or the computer opponent whose turn it is. A move is
// refused at the other's turn.
enum class Hand { Person, Computer };

// The turn flow: what each thing a player does on the board means for the game. The game owns its
// state, shows it through the view and reaches the outside world only through the services. Its
// players (one person alone at first) take whole turns in order, each on a card of their own; the
// board shows the card of the player whose turn it is.
class Game {
  public:
    Game(BoardView& view, TableSize table, Services services);

    // Brings the game into the new-game state, with the players of the game before, and shows it.
    void start();
    // A new game of `players`, one to MaxPlayers in the order of their turns: the first one's turn.
    void start(std::vector<Player> players);
    // Starts a game of one person part-way through, as `state` has it (for tests and set-ups).
    void start(const GameState& state);
    // Starts a game part-way through, as `match` has it. Throws std::invalid_argument for a match
    // no game reaches: no player or more than MaxPlayers, a state missing, a turn out of range.
    void start(const MatchState& match);

    // The game as it stands for the player whose turn it is.
    GameState state() const;
    // The game as it stands for every player.
    MatchState match() const;
    const std::vector<Player>& players() const { return players_; }
    // Whose turn it is: a place in players().
    int turn() const { return static_cast<int>(turn_); }
    // Every card is full.
    bool over() const;
    // Where each player stands on their card now, the best total first.
    std::vector<Standing> standings() const;
    // The player whose turn it is is a computer opponent: the board's moves are its own.
    bool computerToPlay() const { return players_[turn_].isComputer(); }

    // A click on Roll: rolls unless the turn's three rolls are used or the card is full.
    void roll(Hand hand = Hand::Person);
    // The pointer moved over Roll: the dice may shake, and Roll shows whether a click would roll.
    void pointerOverRoll();
    // A click on a die: holds it or puts it back, once the turn's first roll has been made.
    void toggleDie(int die, Hand hand = Hand::Person);
    // A click on a score box: enters the dice's points there; a person is asked first before a
    // zero. The turn then passes to the next player whose card has an open box.
    void scoreBox(Box box, Hand hand = Hand::Person);
    // Takes back the last score a person entered while no roll has followed it: the turn is theirs
    // again, the box open and the dice, holds and rolls left as before it. An award is never taken
    // back, nor an entry once every card is full.
    void undo();
    // Whether undo() would take an entry back now.
    bool canUndo() const { return beforeLastEntry_.has_value(); }
    // Shows the card of `player` (a place in players()) until the turn passes or a person moves;
    // the turn's player's own card again for `player` == turn() or out of range. The dice stay.
    void lookAt(int player);
    // Whose card the board shows.
    int cardShown() const { return static_cast<int>(shown_); }
    // A click on Reset: clears every card for a new game of the same players, if the player
    // confirms.
    void reset();
    // A click on Quit: whether the player confirms.
    bool confirmQuit();
    // Tells `observer` every move of a person from now on (a computer opponent's moves are its
    // own, and no one's to review); it must outlive the game.
    void observe(TurnObserver& observer) { observer_ = &observer; }

    // The player whose turn it is was shown best play's hint in this game; their record says so. A
    // new game clears it.
    void noteHintShown() { seats_[turn_].hintShown = true; }

  private:
    // A player's card and what their record says of how they played it.
    struct Seat {
        Scorecard card;
        bool undoUsed = false;
        bool hintShown = false;
    };
    // The last entry a person made, and the game as it stood for them before it.
    struct LastEntry {
        size_t seat;
        GameState before;
    };

    Scorecard& card() { return seats_[turn_].card; }
    const Scorecard& card() const { return seats_[turn_].card; }
    // Rolls still allowed in this turn: none once the card is full.
    int rollsLeft() const { return rollsLeftIn(rollsTaken_, cardFull()); }
    bool cardFull() const { return !card().hasOpenBox(); }
    // Whether `hand` may move now: a person at a person's turn, the computer at its own.
    bool mayMove(Hand hand) const { return (hand == Hand::Computer) == computerToPlay(); }
    // Puts the card of the player whose turn it is, the dice and the turn back as `state` has
    // them.
    void restore(const GameState& state);

    void rollDice();
    // Ends the turn and shows and cheers the five of a kind before its award is entered.
    void cheerFiveOfAKind();
    // A zero stands in the box while the player is asked whether to enter it.
    bool playerEntersZero(Box box);
    void endTurn();
    // Gives the turn to the next player whose card has an open box, and shows their card.
    void passTurn();
    // Hands the game to the record once, when its last card has just been filled.
    void recordIfOver();
    void showDice();
    // Shows the card of the player whose card is shown, and every player's total and turn.
    void showCard();
    void showPlayers();
    // A person's move comes back to their own card first.
    void showOwnCard();
    void showPointsOnOffer();
    void showRollsLeft();

    BoardView& view_;
    const TableSize tableSize_;
    Services services_;
    DiceTable table_;
    std::vector<Player> players_{Player{}};
    std::vector<Seat> seats_{Seat{}};
    size_t turn_ = 0;
    size_t shown_ = 0;  // whose card the board shows
    ShakeCue shake_;
    int rollsTaken_ = 0;  // in this turn, 0..3; 0 means the turn has not started
    // None once a roll, a reset or an undo followed, or the game is over.
    std::optional<LastEntry> beforeLastEntry_;
    bool recorded_ = false;  // this game's full cards have gone to the record
    TurnObserver* observer_ = nullptr;
};

}  // namespace quibbix
