#pragma once

#include "game/Box.h"

namespace quibbix {

class Game;
enum class Hand;

// One move of a computer opponent on the board, as a person's click would make it. Data alone, so
// that it crosses to the program from best play's module.
struct ComputerMove {
    enum class Kind { Roll, ToggleDie, Score };
    Kind kind = Kind::Roll;
    int die = 0;            // the die to hold or put back, for ToggleDie
    Box box = Box::Chance;  // the box to enter the dice's points in, for Score
    friend bool operator==(const ComputerMove&, const ComputerMove&) = default;
};

// Makes `move` on the board of `game`, by `hand`: the one place a computer's move becomes the
// game's call, for the board and for the games that measure the levels alike.
void make(Game& game, const ComputerMove& move, Hand hand);

}  // namespace quibbix
