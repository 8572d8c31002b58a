#pragma once

#include <QWidget>
#include <functional>
#include <thread>
#include <vector>

#include "advisor/GameJournal.h"
#include "advisor/Review.h"

class QKeyEvent;
class QLabel;
class QTreeWidget;

namespace quibbix {

class ReviewChart;

// The review of the game being played: every decision against best play, what it cost, and the
// expected final score turn by turn. A window of its own, worked out off the board's thread.
class ReviewWindow : public QWidget {
    Q_OBJECT
  public:
    // `table` gives the solved table; it is first called on a thread of the review's own, and may
    // take long (it may have to solve the game).
    explicit ReviewWindow(std::function<const advisor::ValueTable&()> table,
                          QWidget* parent = nullptr);
    ~ReviewWindow() override;

    // Shows the review of `entries`, a game's rolls so far, once worked out.
    void review(std::vector<advisor::JournalEntry> entries);
    // Whether a review is still being worked out.
    bool working() const { return working_; }

  protected:
    // Escape closes it, as the game's other windows.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showReview(const advisor::GameReview& review);

    std::function<const advisor::ValueTable&()> table_;
    std::thread worker_;
    bool working_ = false;
    int asked_ = 0;  // the latest review asked for; an older one that ends late is not shown
    QLabel* summary_;
    ReviewChart* chart_;
    QTreeWidget* decisions_;
};

}  // namespace quibbix
