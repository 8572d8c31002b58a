/*
 * Builds the game review window and fills it from a review worked out on a thread of the pool.
 * review clears the views, drops any earlier watcher and runs advisor::reviewGame on the workers
 * with copies of the solution getter and the entries. The watcher's finished signal, handled on
 * the window's thread, either reports the failure or passes the result to showReview, which writes
 * the summary and chart and adds one table row per decision. The helpers above turn dice, holds
 * and boxes into translated text for those rows.
 */
#include "module/ReviewWindow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QThreadPool>
#include <QTreeWidget>
#include <QUnhandledException>
#include <QVBoxLayout>
#include <QtConcurrentRun>
#include <cmath>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "game/Scoring.h"
#include "module/ReviewChart.h"

namespace quibbix {
namespace {

// What an exception caught by the thread pool says.
std::string whatOf(const std::exception_ptr& failure) {
    // Rethrows to reach the message; a null pointer or an exception not derived from
    // std::exception gives the generic text.
    try {
        if (failure) {
            std::rethrow_exception(failure);
        }
    } catch (const std::exception& thrown) {
        return thrown.what();
    } catch (...) {
    }
    return "an unknown failure";
}

using advisor::Decision;

// The caption's name is the source text, translated in the "Box" context.
QString boxName(Box box) {
    return QCoreApplication::translate("Box", captionOf(box).name.data());
}

// Joins, in die order, the pips of the dice whose flag is set: pips 3 3 5 1 6 with only the first
// and third flagged give "3 5".
QString faces(const std::array<int, DieCount>& pips, const std::array<bool, DieCount>& shown) {
    QStringList kept;
    for (size_t die = 0; die < DieCount; ++die) {
        if (shown[die]) {
            kept << QString::number(pips[die]);
        }
    }
    return kept.join(QLatin1Char(' '));
}

QString holdText(const std::array<int, DieCount>& pips, const std::array<bool, DieCount>& held) {
    // No die held means all five are rolled again.
    if (held == std::array<bool, DieCount>{}) {
        return QCoreApplication::translate("Review", "Roll all dice again");
    }
    return QCoreApplication::translate("Review", "Hold %1").arg(faces(pips, held));
}

QString scoreText(Box box, int points) {
    //: %1 a box's name, %2 its points
    return QCoreApplication::translate("Review", "%1 for %2").arg(boxName(box)).arg(points);
}

QString chosenText(const advisor::JournalEntry& roll) {
    // Only the Hold and Score kinds describe a choice of the player's; every other kind ends at
    // the closing text.
    switch (roll.decision.kind) {
        case Decision::Kind::Hold:
            return holdText(roll.faces, roll.decision.held);
        case Decision::Kind::Score:
            return scoreText(roll.decision.box, roll.decision.points);
        case Decision::Kind::FiveOfAKind:
        case Decision::Kind::Pending:
            break;
    }
    return QCoreApplication::translate("Review", "Five of a kind scored itself");
}

QString bestText(const advisor::ReviewedDecision& decision) {
    // An empty best means the roll offered nothing to choose.
    if (!decision.best) {
        return QCoreApplication::translate("Review", "No choice");
    }
    const advisor::Choice& best = *decision.best;
    // A best box shows the points that box would score with the roll's faces; otherwise the best
    // hold is shown.
    return best.box ? scoreText(*best.box, scoreFor(*best.box, decision.roll.faces))
                    : holdText(decision.roll.faces, best.held);
}

// Two decimals in the default locale's format, so 1.5 reads "1.50" where the point is the decimal
// separator.
QString points(double value) {
    return QLocale().toString(value, 'f', 2);
}

}  // namespace

// Qt::Window makes it a window of its own even though it has a parent.
ReviewWindow::ReviewWindow(std::function<const advisor::Solution&()> solution, QThreadPool& workers,
                           QWidget* parent)
    : QWidget(parent, Qt::Window),
      solution_(std::move(solution)),
      workers_(workers),
      summary_(new QLabel(this)),
      chart_(new ReviewChart(this)),
      decisions_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("reviewWindow"));
    setWindowTitle(QCoreApplication::translate("Review", "Review of the game"));
    summary_->setObjectName(QStringLiteral("reviewSummary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Lets keyboard users tab to the summary and select its text.
    summary_->setFocusPolicy(Qt::StrongFocus);
    decisions_->setObjectName(QStringLiteral("reviewDecisions"));
    decisions_->setAccessibleName(QCoreApplication::translate("Review", "Decisions"));
    decisions_->setRootIsDecorated(false);
    decisions_->setHeaderLabels({QCoreApplication::translate("Review", "Turn"),
                                 QCoreApplication::translate("Review", "Dice"),
                                 QCoreApplication::translate("Review", "Rolls left"),
                                 QCoreApplication::translate("Review", "Chosen"),
                                 QCoreApplication::translate("Review", "Best choice"),
                                 QCoreApplication::translate("Review", "Points lost")});
    decisions_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(chart_);
    // The stretch gives the table all spare height.
    layout->addWidget(decisions_, 1);
    resize(720, 560);
}

void ReviewWindow::review(std::vector<advisor::JournalEntry> entries) {
    // Stays true until the finished handler runs, whether the review succeeds or fails.
    working_ = true;
    summary_->setText(QCoreApplication::translate("Review", "Working out the review…"));
    decisions_->clear();
    // An empty series leaves the chart as a blank frame until the result arrives.
    chart_->show({}, 0, 0);
    if (reviewing_) {
        // Skipped if it has not started yet; once started it runs on, unheard.
        reviewing_->future().cancel();
    }
    // Replacing the pointer destroys the previous watcher and with it its connection, so an older
    // review's result never reaches this window.
    reviewing_ = std::make_unique<QFutureWatcher<advisor::GameReview>>();
    connect(reviewing_.get(), &QFutureWatcherBase::finished, this, [this] {
        working_ = false;
        std::optional<advisor::GameReview> review;
        try {
            // An exception thrown while the review was worked out comes out of result() here.
            review = reviewing_->result();
        } catch (const QUnhandledException& failure) {
            std::cerr << "quibbix: the game cannot be reviewed: " << whatOf(failure.exception())
                      << '\n';
            summary_->setText(QCoreApplication::translate(
                "Review", "Best play could not be worked out, so the game cannot be reviewed."));
            // The table and chart stay empty, as cleared when the review was asked.
            return;
        }
        showReview(*review);
    });
    // The worker holds nothing of the window, which may be gone by the time it ends.
    reviewing_->setFuture(
        QtConcurrent::run(&workers_, [solution = solution_, entries = std::move(entries)] {
            return advisor::reviewGame(solution(), entries);
        }));
}

void ReviewWindow::keyPressEvent(QKeyEvent* event) {
    // Only Escape without modifiers closes; any other combination goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ReviewWindow::showReview(const advisor::GameReview& review) {
    // With no decision yet, the best play figure stands in as the expected final score.
    const double now =
        review.decisions.empty() ? review.bestFromStart : review.decisions.back().chosenFinal;
    summary_->setText(
        QCoreApplication::translate(
            "Review",
            "Points lost against best play: %1. Expected final score: %2. Best play from the "
            "start: %3.")
            .arg(points(review.totalCost), points(now), points(review.bestFromStart)));
    chart_->show(review.expectedByTurn, review.bestFromStart, now);
    for (const advisor::ReviewedDecision& decision : review.decisions) {
        const advisor::JournalEntry& roll = decision.roll;
        auto* row = new QTreeWidgetItem(decisions_);
        row->setText(0, QString::number(roll.turn));
        // Every flag set, so all five dice are listed.
        row->setText(1, faces(roll.faces, {true, true, true, true, true}));
        row->setText(2, QString::number(roll.rollsLeft));
        row->setText(3, chosenText(roll));
        row->setText(4, bestText(decision));
        row->setText(5, points(decision.cost()));
    }
    // Written after the loop, this replaces the summary set above when there is nothing to list.
    if (review.decisions.empty()) {
        summary_->setText(QCoreApplication::translate(
                              "Review", "No decision taken yet. Best play from the start: %1.")
                              .arg(points(review.bestFromStart)));
    }
}

}  // namespace quibbix
