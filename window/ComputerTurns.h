#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

#include "game/ComputerLevel.h"
#include "game/ComputerMove.h"
#include "game/GameState.h"

namespace quibbix {

class Game;

// How fast a computer opponent plays: the pause before each of its moves.
enum class ComputerSpeed { Slow, Normal, Fast };
std::chrono::milliseconds pauseOf(ComputerSpeed speed);

// Plays the computer opponents' turns on the board, a move at a time at a pace a person can
// follow: a timer on the board's thread, so the board never waits for them and the menu, minimise,
// Quit and Reset answer between two moves. Nothing is played while a question is open.
class ComputerTurns : public QObject {
    Q_OBJECT
  public:
    // The move of the computer at `player` of `level` in `state`; none while best play is not at
    // hand yet (asked again after the next pause).
    using MoveFor = std::function<std::optional<ComputerMove>(int player, ComputerLevel level,
                                                              const GameState& state)>;
    // Makes a move on the board, as the board tells it.
    using Make = std::function<void(const ComputerMove& move)>;

    ComputerTurns(QObject* parent, Game& game, MoveFor moveFor, Make make);

    void setSpeed(ComputerSpeed speed) { speed_ = speed; }
    ComputerSpeed speed() const { return speed_; }
    // Looks whether a computer is to play, and plays its next move after the pause; called after
    // every change of the game.
    void wake();
    // Plays the rest of the computer's turn without pauses.
    void hurry();
    bool playing() const;
    // This turn was hurried: its moves follow each other without pauses.
    bool hurried() const { return hurried_.has_value(); }
    // The pause before the computer's next move, while one is waiting: none for a hurried turn.
    std::optional<std::chrono::milliseconds> nextPause() const;

  private:
    void playNext();

    Game& game_;
    MoveFor moveFor_;
    Make make_;
    QTimer timer_;
    ComputerSpeed speed_ = ComputerSpeed::Normal;
    std::optional<int> hurried_;  // the player whose turn is hurried
};

}  // namespace quibbix
