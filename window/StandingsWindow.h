#pragma once

#include <QDialog>
#include <vector>

#include "game/Players.h"
#include "game/Standings.h"

class QLabel;
class QTableWidget;

namespace quibbix {

// The standings of a game of several players: the winner, then each player's place, total, bonus
// and fives of a kind, best first. It opens by itself when such a game ends and again from the
// menu; while the game goes on, it shows the places as the totals stand.
class StandingsWindow : public QDialog {
    Q_OBJECT
  public:
    explicit StandingsWindow(QWidget* board);

    void showStandings(const std::vector<Player>& players, const std::vector<Standing>& standings,
                       bool over);
    const QTableWidget& table() const { return *table_; }

  private:
    QLabel* heading_ = nullptr;
    QTableWidget* table_ = nullptr;
};

}  // namespace quibbix
