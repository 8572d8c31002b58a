/*
 * Paces the computer opponents' moves with one single-shot timer. wake arms it after each change
 * of the game. When it fires, playNext asks moveFor_ for the move and makes it through make_, then
 * wakes again for the next one. A hurried turn runs with zero pauses until another player's turn
 * begins, and a missing move or an open modal question only rearms the timer for another pause.
 */
#include "window/ComputerTurns.h"

#include <QApplication>
#include <utility>

#include "game/Game.h"

namespace quibbix {

std::chrono::milliseconds pauseOf(ComputerSpeed speed) {
    using std::chrono::milliseconds;
    switch (speed) {
        case ComputerSpeed::Slow:
            return milliseconds(1100);
        case ComputerSpeed::Normal:
            return milliseconds(650);
        case ComputerSpeed::Fast:
            return milliseconds(250);
    }
    // Reached only for a value outside the three speeds, and falls back to Normal's pause.
    return milliseconds(650);
}

ComputerTurns::ComputerTurns(QObject* parent, Game& game, MoveFor moveFor, Make make)
    : QObject(parent), game_(game), moveFor_(std::move(moveFor)), make_(std::move(make)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ComputerTurns::playNext);
}

bool ComputerTurns::playing() const {
    return !game_.over() && game_.computerToPlay();
}

std::optional<std::chrono::milliseconds> ComputerTurns::nextPause() const {
    if (!timer_.isActive()) {
        return std::nullopt;
    }
    return std::chrono::milliseconds(timer_.interval());
}

void ComputerTurns::wake() {
    if (!playing()) {
        timer_.stop();
        hurried_.reset();
        return;
    }
    // A hurry belongs to one turn: once the turn passes to another player, the pauses come back.
    if (hurried_ != game_.turn()) {
        hurried_.reset();
    }
    // A timer already armed is left running, so repeated wakes during one pause do not push the
    // move later.
    if (!timer_.isActive()) {
        timer_.start(hurried_ ? std::chrono::milliseconds(0) : pauseOf(speed_));
    }
}

void ComputerTurns::hurry() {
    if (!playing()) {
        return;
    }
    hurried_ = game_.turn();
    // start on a running timer restarts it, so the next move comes at once.
    timer_.start(0);
}

void ComputerTurns::playNext() {
    if (!playing()) {
        return;
    }
    // A question over the board (Reset's, Quit's) holds the game still until it is answered.
    if (QApplication::activeModalWidget() != nullptr) {
        timer_.start(pauseOf(speed_));
        return;
    }
    const int player = game_.turn();
    const std::optional<ComputerMove> move =
        moveFor_(player, *game_.players()[static_cast<size_t>(player)].computer, game_.state());
    if (!move) {
        timer_.start(pauseOf(speed_));
        return;
    }
    make_(*move);
    // After the move, wake arms the next pause, or stops the timer once the game is over or a
    // person is to play.
    wake();
}

}  // namespace quibbix
