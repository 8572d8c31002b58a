/*
 * Turns a computer opponent's chosen move into the same Game call a person's click would make,
 * passing the hand along so that Game applies its own checks.
 */
#include "game/ComputerMove.h"

#include "game/Game.h"

namespace quibbix {

void make(Game& game, const ComputerMove& move, Hand hand) {
    switch (move.kind) {
        case ComputerMove::Kind::Roll:
            game.roll(hand);
            break;
        case ComputerMove::Kind::ToggleDie:
            game.toggleDie(move.die, hand);
            break;
        case ComputerMove::Kind::Score:
            game.scoreBox(move.box, hand);
            break;
    }
}

}  // namespace quibbix
