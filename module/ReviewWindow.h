#pragma once

#include <QFutureWatcher>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "advisor/GameJournal.h"
#include "advisor/Review.h"

class QKeyEvent;
class QLabel;
class QThreadPool;
class QTreeWidget;

namespace quibbix {

class ReviewChart;

// The review of the game being played: every decision against best play, what it cost, and the
// expected final score turn by turn. A window of its own, worked out off the board's thread, which
// never waits for it.
class ReviewWindow : public QWidget {
    Q_OBJECT
  public:
    // `solution` gives best play's solution; it is called on a thread of `workers`, and may take
    // long (it may have to solve the game). The window may go while a review is worked out:
    // `workers` and what `solution` reads outlive it, and their owner waits for `workers` before
    // the solution goes.
    ReviewWindow(std::function<const advisor::Solution&()> solution, QThreadPool& workers,
                 QWidget* parent = nullptr);

    // Shows the review of `entries`, a game's rolls so far, once worked out. One asked before and
    // still worked out is dropped, never waited for.
    void review(std::vector<advisor::JournalEntry> entries);
    // Whether the review asked last is still being worked out.
    bool working() const { return working_; }

  protected:
    // Escape closes it, as the game's other windows.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showReview(const advisor::GameReview& review);

    std::function<const advisor::Solution&()> solution_;
    QThreadPool& workers_;
    // The review asked last; an older one goes with its watcher, so that it is never shown.
    std::unique_ptr<QFutureWatcher<advisor::GameReview>> reviewing_;
    bool working_ = false;
    QLabel* summary_;
    ReviewChart* chart_;
    QTreeWidget* decisions_;
};

}  // namespace quibbix
