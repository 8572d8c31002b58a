#include "window/BoardNews.h"

namespace quibbix {

void BoardNews::moveBegins(spoken::Move move) {
    move_ = move;
    before_ = told_;
}

std::string BoardNews::moveEnded() const {
    return spoken::news(move_, before_, told_);
}

void BoardNews::showDie(int die, int pips, TwipsPoint, bool held) {
    told_.faces[die] = pips;
    told_.held[die] = held;
}

void BoardNews::showRollsLeft(int rollsLeft, bool cardFull) {
    told_.rollsLeft = rollsLeft;
    told_.cardFull = cardFull;
}

}  // namespace quibbix
