/*
 * Shows what GameRecords reports about finished games: a best-scores table, a form of statistics
 * and a chart of totals over time, or else a line saying no game is finished yet, plus a note on
 * any failure to use, save or read the record. showOver keeps at most one window alive through a
 * QPointer, and the window deletes itself on close so that pointer goes null. refresh rereads the
 * summary each time the window is shown and whenever GameRecords emits recorded. It then shows
 * either the empty line or the filled part. The note is set on every refresh, whichever of the two
 * is visible.
 */
#include "window/RecordsWindow.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "window/RecordsChart.h"

namespace quibbix {
namespace {

// Gives the words that end the note's sentences ("… could not be saved: %1."). Failed, and any
// value the switch does not name, fall through to the general wording.
QString why(RecordsProblem problem) {
    switch (problem) {
        case RecordsProblem::NotADatabase:
            return RecordsWindow::tr("the file was not a record of this game");
        case RecordsProblem::Damaged:
            return RecordsWindow::tr("the file was damaged");
        case RecordsProblem::Foreign:
            return RecordsWindow::tr("the file belonged to another program");
        case RecordsProblem::Unreadable:
            return RecordsWindow::tr("the file could not be read");
        case RecordsProblem::FolderInPlace:
            return RecordsWindow::tr("a folder stood in the file's place");
        case RecordsProblem::NewerVersion:
            return RecordsWindow::tr("the file was written by a newer version of the game");
        case RecordsProblem::ReadOnly:
            return RecordsWindow::tr("the disk or the folder takes no writes");
        case RecordsProblem::DiskFull:
            return RecordsWindow::tr("the disk is full");
        case RecordsProblem::CannotMoveAside:
            return RecordsWindow::tr("a bad file could not be moved aside");
        case RecordsProblem::CannotMakeFolder:
            return RecordsWindow::tr("the folder for the record could not be made");
        case RecordsProblem::Failed:
            break;
    }
    return RecordsWindow::tr("the system refused it");
}

// A share rounded to a whole percent in the user's locale, e.g. part 2 of whole 3 gives 66.67,
// shown as "67". With no games the share reads 0 instead of dividing by zero.
QString percentOf(int64_t part, int64_t whole) {
    return QLocale().toString(
        whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole), 'f', 0);
}

// A value of the statistics, read by a screen reader under its label's words.
QLabel* statistic(QFormLayout* form, const QString& label) {
    auto* value = new QLabel;
    value->setAccessibleName(label);
    value->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    form->addRow(label, value);
    return value;
}

}  // namespace

// The window is top-level (Qt::Window) yet a child of the board, so it goes when the board does.
// WA_DeleteOnClose destroys it on close, which is what lets showOver's QPointer fall back to null
// and a fresh window be made next time.
RecordsWindow::RecordsWindow(GameRecords& records, QWidget* board)
    : QWidget(board, Qt::Window), records_(records) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("records"));
    setWindowTitle(tr("Best scores and statistics"));
    auto* layout = new QVBoxLayout(this);

    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("recordsNote"));
    note_->setWordWrap(true);
    note_->setAccessibleName(tr("Note"));
    // Stays hidden until showNote has a reason to give.
    note_->hide();
    layout->addWidget(note_);

    empty_ =
        new QLabel(tr("No game has been finished yet. A game is kept here once its card is "
                      "full."));
    empty_->setObjectName(QStringLiteral("recordsEmpty"));
    empty_->setWordWrap(true);
    layout->addWidget(empty_);

    filled_ = new QWidget;
    auto* filled = new QVBoxLayout(filled_);
    filled->setContentsMargins({});
    best_ = new QTreeWidget;
    best_->setObjectName(QStringLiteral("bestScores"));
    best_->setAccessibleName(tr("Best scores"));
    best_->setAccessibleDescription(
        tr("The ten highest totals, highest first, with the latest game marked"));
    best_->setHeaderLabels({tr("Place"), tr("Total"), tr("Finished"), tr("Marks")});
    best_->setRootIsDecorated(false);
    best_->setSelectionMode(QAbstractItemView::SingleSelection);
    best_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    best_->setMinimumHeight(best_->sizeHintForRow(0) * 11 + best_->header()->sizeHint().height());
    filled->addWidget(new QLabel(tr("Best scores")));
    filled->addWidget(best_);

    auto* statisticsBox = new QWidget;
    statisticsBox->setObjectName(QStringLiteral("statistics"));
    statisticsBox->setAccessibleName(tr("Statistics"));
    auto* form = new QFormLayout(statisticsBox);
    games_ = statistic(form, tr("Games finished"));
    average_ = statistic(form, tr("Average"));
    highest_ = statistic(form, tr("Best"));
    bonus_ = statistic(form, tr("With the bonus"));
    fiveOfAKind_ = statistic(form, tr("With a five of a kind"));
    filled->addWidget(new QLabel(tr("Statistics")));
    filled->addWidget(statisticsBox);

    chart_ = new RecordsChart(this);
    chart_->setObjectName(QStringLiteral("chart"));
    filled->addWidget(new QLabel(tr("Totals over time")));
    // Stretch 1: the chart takes the height the table and form leave.
    filled->addWidget(chart_, 1);
    layout->addWidget(filled_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(buttons);
    // Escape (the platform's Cancel keys) closes the window like the Close button.
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    // An open window follows each game as it is recorded, without being shown again.
    connect(&records_, &GameRecords::recorded, this, &RecordsWindow::refresh);
}

// Makes the window only if none is alive, then refreshes it and brings it to the front, so asking
// twice reuses the same window.
void RecordsWindow::showOver(QPointer<RecordsWindow>& shown, GameRecords& records, QWidget* board) {
    if (!shown) {
        shown = new RecordsWindow(records, board);
    }
    shown->refresh();
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void RecordsWindow::refresh() {
    const RecordsResult<RecordsSummary> read = records_.summary();
    // A failed read counts as no game: the empty line shows, and showNote below says why.
    const bool anyGame = read.ok() && read.value->statistics.gamesFinished > 0;
    empty_->setVisible(!anyGame);
    filled_->setVisible(anyGame);
    // When hidden, the filled part keeps its last contents untouched; they are rewritten before it
    // shows again.
    if (anyGame) {
        showBest(read.value->bestTen);
        showStatistics(read.value->statistics);
        chart_->show(read.value->chart);
    }
    // Called whether or not the read succeeded, so a note clears once its failures are gone.
    showNote(read.failure);
}

void RecordsWindow::showBest(const std::vector<BestGame>& best) {
    // Cleared first, since each refresh rebuilds the rows from scratch.
    best_->clear();
    int place = 0;
    for (const BestGame& game : best) {
        QStringList marks;
        if (game.latest) {
            marks << tr("latest game");
        }
        if (game.undoUsed) {
            marks << tr("undo used");
        }
        if (game.hintShown) {
            marks << tr("hint shown");
        }
        // endedAt counts seconds since the epoch; it is shown in the local time zone in the
        // locale's short format.
        const QDateTime ended = QDateTime::fromSecsSinceEpoch(game.endedAt).toLocalTime();
        // Places count from 1 in the order the summary gives bestTen.
        auto* row =
            new QTreeWidgetItem(best_, {QString::number(++place), QString::number(game.total),
                                        QLocale().toString(ended, QLocale::ShortFormat),
                                        marks.join(QStringLiteral(", "))});
        row->setTextAlignment(0, Qt::AlignRight);
        row->setTextAlignment(1, Qt::AlignRight);
        // The latest game is bolded across every column, besides its "latest game" mark.
        if (game.latest) {
            QFont bold = row->font(0);
            bold.setBold(true);
            for (int column = 0; column < best_->columnCount(); ++column) {
                row->setFont(column, bold);
            }
        }
    }
}

void RecordsWindow::showStatistics(const RecordsStatistics& statistics) {
    const QLocale locale;
    const int64_t games = statistics.gamesFinished;
    games_->setText(QString::number(games));
    // The average keeps one decimal in the locale's own digits and separator.
    average_->setText(locale.toString(statistics.average, 'f', 1));
    highest_->setText(QString::number(statistics.best));
    bonus_->setText(tr("%1 games (%2%)")
                        .arg(statistics.bonusGames)
                        .arg(percentOf(statistics.bonusGames, games)));
    fiveOfAKind_->setText(tr("%1 games (%2%)")
                              .arg(statistics.fiveOfAKindGames)
                              .arg(percentOf(statistics.fiveOfAKindGames, games)));
}

void RecordsWindow::showNote(const std::optional<RecordsFailure>& readFailure) {
    QStringList notes;
    // Set when the record file could not be used and was moved aside: the note names the problem
    // and the path it was kept under.
    if (const auto& kept = records_.keptAside()) {
        notes
            << tr("The record could not be used as it was (%1); it is kept as %2 and a new record "
                  "has begun.")
                   .arg(why(kept->why), QString::fromStdString(kept->keptAs.string()));
    }
    if (const auto& failure = records_.lastFailure()) {
        notes << tr("The last game could not be saved: %1.").arg(why(failure->why));
    }
    if (readFailure) {
        notes << tr("The record cannot be read: %1.").arg(why(readFailure->why));
    }
    // One reason per line, and the label hides when there is none.
    note_->setText(notes.join(QLatin1Char('\n')));
    note_->setVisible(!notes.isEmpty());
}

}  // namespace quibbix
