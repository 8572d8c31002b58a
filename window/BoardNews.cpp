#include "window/BoardNews.h"

#include <utility>

namespace quibbix {

void BoardNews::moveBegins(spoken::Move move) {
    move_ = move;
    before_ = told_;
}

std::string BoardNews::moveEnded() const {
    return spoken::news(move_, before_, told_);
}

bool BoardNews::holds(const std::string& news) {
    if (awaitingPlace_) {
        held_ = news;
    }
    return awaitingPlace_;
}

std::string BoardNews::placeKnown(int64_t total, std::optional<int64_t> place) {
    awaitingPlace_ = false;
    std::string told = std::exchange(held_, {});
    if (place) {
        if (!told.empty()) {
            told += ' ';
        }
        told += spoken::place(total, *place);
    }
    return told;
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
