#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Box.h"
#include "game/GameState.h"
#include "game/Players.h"
#include "game/Standings.h"
#include "table/DiceTable.h"

// What a screen reader says for each control of the board and for each change a move makes: what
// the control is and its state, in plain words, in the player's language. Over QtCore alone, so
// that the wording can be tested without a window.
namespace quibbix::spoken {

// Roll with the rolls left in this turn, or that the card is full.
std::string roll(int rollsLeft, bool cardFull);
// Die 0..4, spoken as 1..5 like the keys that hold it, with its pips (1..6).
std::string die(int die, int pips, bool held);
// A box by its name, and its score; or "open", with the points a click would enter for the dice on
// the table when there are any.
std::string box(Box box, std::optional<int64_t> points,
                std::optional<int> pointsOnOffer = std::nullopt);
std::string bonus(std::optional<int64_t> points);
std::string total(std::optional<int64_t> points);
std::string banner();

// Where a finished game stands among all the player's games, by its total (place 1 is the best).
std::string place(int64_t total, int64_t place);
// The same for a person of a game of several players: "Ann: total 250, her best".
struct PersonsPlace {
    std::string name;
    int64_t total = 0;
    int64_t place = 1;
};
std::string personsPlace(const PersonsPlace& place);
// Best play's hint, ending with the expected final score it leads to: roll; hold the dice marked
// in `held` (faces in pips) and roll the others; or enter `points` in `box`.
std::string hintToRoll(double expectedFinal);
std::string hintToHold(const std::array<int, DieCount>& faces,
                       const std::array<bool, DieCount>& held, double expectedFinal);
std::string hintToScore(Box box, int points, double expectedFinal);
// The expected final score alone, as the board shows it beside the marks.
std::string bestPlayExpected(double expectedFinal);

// A computer level's name, as the players' window and the standings show it.
std::string levelName(ComputerLevel level);
// Player `player` of `players` as the board shows them: a person by their name, a computer
// opponent as "Computer", numbered when there are several.
std::string playerName(const std::vector<Player>& players, int player);
// The same, with a computer's level: "Computer 2 (strong)".
std::string playerWithLevel(const std::vector<Player>& players, int player);
// An entry taken back on a card the board did not show.
std::string entryTakenBack();
// Whose turn it has become.
std::string toPlay(const std::vector<Player>& players, int player);
// A player's place on the board's band: name, total, and whose turn it is or whose card is shown.
std::string playerTag(const std::vector<Player>& players, int player, std::optional<int64_t> total,
                      bool toPlay, bool cardShown);
// The winner or the winners, then each player's place and total, in the standings' order.
std::string standings(const std::vector<Player>& players, const std::vector<Standing>& standings);
std::string winners(const std::vector<Player>& players, const std::vector<Standing>& standings);

// What the board shows, as far as a player follows the game by it.
struct Board {
    std::array<int, DieCount> faces{};  // pips
    std::array<bool, DieCount> held{};
    CardState card;
    bool banner = false;
    int rollsLeft = 0;
    bool cardFull = false;
    // Who plays, whose turn it is and whose card is shown, in a game of several players.
    std::vector<Player> players;
    int turn = 0;
    int cardShown = 0;
    bool over = false;

    friend bool operator==(const Board&, const Board&) = default;
};

// What the player asked for: a click, a key or an accessible action on one of these.
enum class Move { Roll, Hold, Score, Reset, Undo };

// What `move` changed from `before` to `after`, in the order a player wants it (the dice, then the
// card, then what comes next), as sentences; empty when it changed nothing worth telling.
std::string news(Move move, const Board& before, const Board& after);

}  // namespace quibbix::spoken
