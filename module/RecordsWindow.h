#pragma once

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "module/GameRecords.h"

class QComboBox;
class QLabel;
class QTreeWidget;

namespace quibbix {

class RecordsChart;

// The player's record: the best ten totals (the latest game and games where undo or a hint helped
// marked), the statistics, the totals over time as a chart, and why a game could not be kept or a
// file was kept aside. All of one person's games: when others than the one who plays alone have
// games, a list chooses whose. A window of its own beside the board, read from the record each
// time it is shown and again whenever a game is recorded while it is open.
class RecordsWindow : public QWidget {
    Q_OBJECT
  public:
    RecordsWindow(GameRecords& records, QWidget* board);

    // Shows the one records window over `board`, made when there is none.
    static void showOver(QPointer<RecordsWindow>& shown, GameRecords& records, QWidget* board);

    // Reads the record again and shows it.
    void refresh();

  private:
    void showPeople(const RecordsResult<std::vector<std::string>>& people);
    void showBest(const std::vector<BestGame>& best);
    void showStatistics(const RecordsStatistics& statistics);
    void showNote(const std::optional<RecordsFailure>& readFailure);

    GameRecords& records_;
    std::string person_{LonePerson};  // whose games are shown
    QWidget* chooser_ = nullptr;
    QComboBox* people_ = nullptr;
    QLabel* empty_ = nullptr;
    QWidget* filled_ = nullptr;
    QTreeWidget* best_ = nullptr;
    QLabel* games_ = nullptr;
    QLabel* average_ = nullptr;
    QLabel* highest_ = nullptr;
    QLabel* bonus_ = nullptr;
    QLabel* fiveOfAKind_ = nullptr;
    RecordsChart* chart_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace quibbix
