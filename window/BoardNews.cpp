/*
 * Keeps in told_ what the game last showed the board, copies it into before_ when a move begins,
 * and words the news from the two once the move ends. The calls come in that order: moveBegins(),
 * then the game's show calls, then moveEnded(). With several players, showPlayers() keeps the
 * board as it stood when the turn passed, so the news tells the move on the card it was made on,
 * then who is to play. Once awaitPlace() has been called, holds() keeps the news until
 * placeKnown() or placesKnown() adds the places.
 */
#include "window/BoardNews.h"

#include <utility>

namespace quibbix {

void BoardNews::moveBegins(spoken::Move move) {
    move_ = move;
    before_ = told_;
    // Cleared so that a turn passed during an earlier move is not taken for this one's.
    turnEnded_.reset();
}

std::string BoardNews::moveEnded() const {
    const bool others = told_.players.size() > 1;
    std::string news;
    if (move_ == spoken::Move::Undo && others && before_.turn != told_.turn) {
        // The card the entry was taken back from was not on the board before the move.
        news = spoken::entryTakenBack();
    } else if (move_ == spoken::Move::Reset && others && told_ != before_) {
        news = spoken::news(move_, before_, told_);
    } else if (turnEnded_) {
        news = spoken::news(move_, before_, *turnEnded_);
    } else {
        // With one player, or no turn passed, the news says nothing of who is to play.
        return spoken::news(move_, before_, told_);
    }
    if (!news.empty()) {
        news += ' ';
    }
    news += spoken::toPlay(told_.players, told_.turn);
    return news;
}

void BoardNews::showPlayers(const PlayersShown& shown) {
    // Only the first change of turn in a move is kept, with the same players and neither a reset
    // nor an undo, which moveEnded() words on their own.
    if (shown.players.size() > 1 && shown.turn != told_.turn && !turnEnded_ &&
        told_.players == shown.players && move_ != spoken::Move::Reset &&
        move_ != spoken::Move::Undo) {
        turnEnded_ = told_;
    }
    told_.players = shown.players;
    told_.turn = shown.turn;
    told_.cardShown = shown.cardShown;
    told_.over = shown.over;
}

bool BoardNews::holds(const std::string& news) {
    if (awaitingPlace_) {
        // A later call replaces the news kept before; only the last is told with the place.
        held_ = news;
    }
    return awaitingPlace_;
}

std::string BoardNews::placeKnown(int64_t total, std::optional<int64_t> place) {
    awaitingPlace_ = false;
    // The kept news is cleared either way; without a place it is returned alone.
    std::string told = std::exchange(held_, {});
    if (place) {
        if (!told.empty()) {
            told += ' ';
        }
        told += spoken::place(total, *place);
    }
    return told;
}

std::string BoardNews::placesKnown(const std::vector<spoken::PersonsPlace>& places) {
    awaitingPlace_ = false;
    std::string told = std::exchange(held_, {});
    for (const spoken::PersonsPlace& place : places) {
        if (!told.empty()) {
            told += ' ';
        }
        told += spoken::personsPlace(place);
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
