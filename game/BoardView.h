#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/Box.h"
#include "game/Players.h"
#include "ports/Twips.h"

namespace quibbix {

// The pointer that Roll shows while the pointer is over it: whether a click would roll.
enum class RollPointer { Arrow, NoEntry };

// Who plays and how they stand, as the board shows it.
struct PlayersShown {
    std::vector<Player> players;
    std::vector<std::optional<int64_t>> totals;  // by player; none before their first entry
    int turn = 0;                                // whose turn it is
    int cardShown =
        0;  // whose card the board shows: the turn's player's but while one is looked at
    bool over = false;  // every card is full
    friend bool operator==(const PlayersShown&, const PlayersShown&) = default;
};

// What the game shows on the board. The game only ever writes to it, and tells it everything it
// shows, as numbers and states: the state lives in the game, and the view words and draws it.
// Positions are twips of the board.
class BoardView {
  public:
    virtual ~BoardView() = default;

    // Die `die` shows `pips` (1..6) with its top-left corner at `position`, in the
    // holder row when `held`.
    virtual void showDie(int die, int pips, TwipsPoint position, bool held) = 0;
    // The points a box holds; none leaves it blank.
    virtual void showBox(Box box, std::optional<int64_t> points) = 0;
    // What a click on the box would enter with the dice as they lie: none before the turn's first
    // roll and for a box already filled.
    virtual void showPointsOnOffer(Box box, std::optional<int> points) = 0;
    // The upper bonus once earned; none before.
    virtual void showBonus(std::optional<int64_t> points) = 0;
    // The card's total; none until the first entry or award of a game.
    virtual void showTotal(std::optional<int64_t> points) = 0;
    virtual void showBanner(bool shown) = 0;
    // The rolls left in this turn, none once the card is full.
    virtual void showRollsLeft(int rollsLeft, bool cardFull) = 0;
    // The players, told whenever a total, the turn or the card shown changes (a game of one person
    // too, whose board shows no players).
    virtual void showPlayers(const PlayersShown& players) = 0;
    // Told when the pointer moves over Roll.
    virtual void showRollPointer(RollPointer pointer) = 0;
    // Paints what has changed now, without handling any input: a frame of its own for a moment
    // the player must see before the game goes on. (When a sound is heard is not the view's
    // concern: see CuePlayer.)
    virtual void repaintNow() = 0;
};

}  // namespace quibbix
