#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QThreadPool>
#include <QTreeWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <string>

#include "advisor/SolutionFile.h"
#include "module/ReviewChart.h"
#include "module/ReviewWindow.h"
#include "tests/core/GameStates.h"
#include "tests/window/GameLanguages.h"
#include "window/PlayerLanguage.h"

namespace quibbix {
namespace {

using advisor::Solution;

const Solution& solution() {
    static const Solution solved = advisor::readOrSolve(QUIBBIX_BEST_PLAY_TABLE);
    return solved;
}

// A first turn: three sixes kept, then the sixes taken at once; then a five of a kind.
std::vector<advisor::JournalEntry> firstTurns() {
    using testing::landed;
    advisor::GameJournal journal;
    CardState card;
    journal.rolled(landed({6, 6, 2, 6, 3}, 1, {}, card));
    journal.rolled(landed({6, 6, 5, 6, 1}, 2, {true, true, false, true, false}, card));
    journal.scored(Box::Sixes, 18);
    card.boxes[Box::Sixes] = 18;
    card.total = 18;
    journal.rolled(landed({3, 3, 3, 3, 3}, 1, {}, card));
    journal.fiveOfAKindAwarded();
    return journal.entries();
}

// A game's first roll, not decided yet.
std::vector<advisor::JournalEntry> firstRoll() {
    advisor::GameJournal journal;
    journal.rolled(testing::landed({1, 2, 3, 4, 6}, 1, {}, {}));
    return journal.entries();
}

constexpr char BestPlayAlone[] = "No decision taken yet. Best play from the start: 258.18.";

QStringList row(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int column = 0; column < item->columnCount(); ++column) {
        texts << item->text(column);
    }
    return texts;
}

TEST(ReviewWindow, ListsEveryDecisionWithTheBestChoiceAndItsCost) {
    QThreadPool workers;
    ReviewWindow window([]() -> const Solution& { return solution(); }, workers);
    window.review(firstTurns());
    QTRY_VERIFY(!window.working());

    const auto* decisions = window.findChild<QTreeWidget*>("reviewDecisions");
    ASSERT_EQ(decisions->topLevelItemCount(), 3);
    const advisor::GameReview review = advisor::reviewGame(solution(), firstTurns());
    const auto cost = [&](int at) {
        return QLocale().toString(review.decisions[static_cast<size_t>(at)].cost(), 'f', 2);
    };
    // Keeping the sixes is best; taking them with one roll left is not.
    EXPECT_EQ(row(decisions->topLevelItem(0)),
              (QStringList{"1", "6 6 2 6 3", "2", "Hold 6 6 6", "Hold 6 6 6", "0.00"}));
    const QStringList scored = row(decisions->topLevelItem(1));
    EXPECT_EQ(scored.mid(0, 4), (QStringList{"1", "6 6 5 6 1", "1", "Sixes for 18"}));
    EXPECT_EQ(scored[4], "Hold 6 6 6");
    EXPECT_EQ(scored[5], cost(1));
    EXPECT_GT(review.decisions[1].cost(), 0.5);
    EXPECT_EQ(
        row(decisions->topLevelItem(2)),
        (QStringList{"2", "3 3 3 3 3", "2", "Five of a kind scored itself", "No choice", "0.00"}));

    const auto* summary = window.findChild<QLabel*>("reviewSummary");
    EXPECT_TRUE(summary->text().contains("Points lost against best play: " + cost(1)));
    EXPECT_TRUE(summary->text().contains("Best play from the start: 258.18"));
    // The latest decision's expected final score, within a turn as well as after one.
    const double now = review.decisions.back().chosenFinal;
    EXPECT_TRUE(
        summary->text().contains("Expected final score: " + QLocale().toString(now, 'f', 2)));
    const auto* chart = window.findChild<ReviewChart*>("reviewChart");
    EXPECT_EQ(chart->accessibleName(), "Expected final score by turn");
    EXPECT_TRUE(
        chart->accessibleDescription().startsWith("Turns played: 2. Expected final score now: "));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << "Escape closes the review";
}

TEST(ReviewWindow, BeforeAnyDecisionShowsBestPlayAlone) {
    QThreadPool workers;
    ReviewWindow window([]() -> const Solution& { return solution(); }, workers);
    window.review(firstRoll());
    QTRY_VERIFY(!window.working());

    EXPECT_EQ(window.findChild<QTreeWidget*>("reviewDecisions")->topLevelItemCount(), 0);
    EXPECT_EQ(window.findChild<QLabel*>("reviewSummary")->text(), BestPlayAlone);
}

// Best play that could not be worked out (no memory for it, say) leaves the review saying so.
TEST(ReviewWindow, BestPlayThatFailsIsSaid) {
    QThreadPool workers;
    ReviewWindow window([]() -> const Solution& { throw std::bad_alloc(); }, workers);
    window.review(firstTurns());
    QTRY_VERIFY(!window.working());

    EXPECT_EQ(window.findChild<QTreeWidget*>("reviewDecisions")->topLevelItemCount(), 0);
    EXPECT_EQ(window.findChild<QLabel*>("reviewSummary")->text(),
              "Best play could not be worked out, so the game cannot be reviewed.");
}

// The summary over the chart is shown whole in every language, in the window as it opens, in at
// most two lines.
TEST(ReviewWindow, EveryLanguagesSummaryIsShownWhole) {
    for (const char* locale : test::GameLanguages) {
        const PlayerLanguage language{QLocale(QString::fromLatin1(locale))};
        QThreadPool workers;
        ReviewWindow window([]() -> const Solution& { return solution(); }, workers);
        window.review(firstTurns());
        QTRY_VERIFY(!window.working());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const auto* summary = window.findChild<QLabel*>("reviewSummary");
        EXPECT_GE(summary->height(), summary->heightForWidth(summary->width()))
            << locale << ": " << summary->text().toStdString();
        EXPECT_LE(summary->heightForWidth(summary->width()),
                  2 * summary->fontMetrics().lineSpacing())
            << locale << ": " << summary->text().toStdString();
    }
}

// Where the calls for a solution long in coming (one still being solved) wait until the test opens
// it. A board's thread that waited for such a call would hang: the call gives up after two minutes
// and says so, so that the test fails rather than hangs.
class Gate {
  public:
    // From a review's thread.
    void passThrough() {
        std::unique_lock lock(mutex_);
        ++arrived_;
        changed_.notify_all();
        if (!changed_.wait_for(lock, GiveUp, [this] { return open_; })) {
            gaveUp_ = true;
        }
    }

    // Whether `calls` calls have reached the gate, waiting for them.
    bool reachedBy(int calls) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, GiveUp, [&] { return arrived_ >= calls; });
    }

    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

    bool gaveUp() {
        const std::lock_guard lock(mutex_);
        return gaveUp_;
    }

  private:
    static constexpr std::chrono::minutes GiveUp{2};
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0;
    bool open_ = false;
    bool gaveUp_ = false;
};

// A review window whose first review waits at the gate for its solution; later ones have it at
// once.
class ReviewWindowAwaitingSolution : public ::testing::Test {
  protected:
    ReviewWindowAwaitingSolution() {
        solution();                     // read now: the reviews below wait for the gate alone
        workers_.setMaxThreadCount(2);  // a newer review is worked out while the first one waits
    }
    // A test cut short leaves no review at the gate for the threads' end to wait for.
    ~ReviewWindowAwaitingSolution() override { gate_.open(); }

    std::string summary() const {
        return window_->findChild<QLabel*>("reviewSummary")->text().toStdString();
    }
    int rows() const {
        return window_->findChild<QTreeWidget*>("reviewDecisions")->topLevelItemCount();
    }

    Gate gate_;
    std::atomic<int> asked_{0};
    std::atomic<int> given_{0};
    // The owner of the reviews' threads, which outlive the window and are waited for at its end.
    QThreadPool workers_;
    std::unique_ptr<ReviewWindow> window_ = std::make_unique<ReviewWindow>(
        [this]() -> const Solution& {
            if (asked_.fetch_add(1) == 0) {
                gate_.passThrough();
            }
            // What it holds is read after the wait too: a review that called the window's own
            // copy, gone meanwhile, would read freed memory here.
            given_.fetch_add(1);
            return solution();
        },
        workers_);
};

TEST_F(ReviewWindowAwaitingSolution, ANewerReviewNeitherWaitsForTheOlderNorIsReplacedByIt) {
    window_->review(firstTurns());
    ASSERT_TRUE(gate_.reachedBy(1));

    // Returns while the first review still waits for its solution.
    window_->review(firstRoll());
    EXPECT_FALSE(gate_.gaveUp()) << "a newer review waited for the one before";
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->working(); }, 60'000));
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(summary(), BestPlayAlone);

    // The first review ends last, and is not shown.
    gate_.open();
    workers_.waitForDone();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(window_->working());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(summary(), BestPlayAlone);
}

TEST_F(ReviewWindowAwaitingSolution,
       AWindowGoneWhileItsReviewIsWorkedOutNeitherWaitsForItNorIsReached) {
    window_->review(firstTurns());
    ASSERT_TRUE(gate_.reachedBy(1));

    // Returns while the review still waits for its solution.
    window_.reset();
    EXPECT_FALSE(gate_.gaveUp()) << "the window waited for its review as it went";

    // The review ends with nothing to show it: as at the program's end, its threads are waited
    // for; the review reaches nothing of the window, and what it posted finds no one.
    gate_.open();
    workers_.waitForDone();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(given_.load(), 1) << "the review was not worked out to its end";
}

}  // namespace
}  // namespace quibbix
