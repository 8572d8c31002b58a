#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "game/Players.h"
#include "window/ComputerTurns.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace quibbix {

// Who plays the next game, and how fast the computer opponents play.
struct PlayersChoice {
    std::vector<Player> players;
    ComputerSpeed speed = ComputerSpeed::Normal;
    friend bool operator==(const PlayersChoice&, const PlayersChoice&) = default;
};

// The choice kept in the player's settings (Qt's, under $XDG_CONFIG_HOME/quibbix), or none where
// none was kept or what was kept cannot be played.
std::optional<PlayersChoice> keptPlayersChoice();
void keepPlayersChoice(const PlayersChoice& choice);

// The players' window: up to six places, each a person with a name or a computer opponent of a
// level, and the computer's speed. It offers the choice given (the last one) and accepts only a
// list that can be played, saying why not in one line.
class PlayersWindow : public QDialog {
    Q_OBJECT
  public:
    PlayersWindow(QWidget* board, const PlayersChoice& offered);

    // What the player chose; read once the window is accepted.
    const PlayersChoice& choice() const { return choice_; }

    void accept() override;

  private:
    struct Place {
        QComboBox* who = nullptr;  // no one, a person, or a computer of a level
        QLineEdit* name = nullptr;
    };
    void offer(const PlayersChoice& offered);
    std::vector<Player> chosenPlayers(QString& problem) const;

    std::array<Place, MaxPlayers> places_{};
    QComboBox* speed_ = nullptr;
    QLabel* problem_ = nullptr;
    PlayersChoice choice_;
};

}  // namespace quibbix
