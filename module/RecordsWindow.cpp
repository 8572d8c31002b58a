/*
 * Builds the records window: a chooser of whose games, hidden until someone else has games, a note
 * of what went wrong, a message for an empty record, and for the chosen person the best ten, the
 * statistics and the chart of totals. refresh() rereads the people and the summary from
 * GameRecords whenever showOver() shows the window and whenever a game or match is recorded, and
 * shows either the empty message or the filled part. person_ names whose games are shown; it
 * becomes the first name listed whenever it is not among them. The window deletes itself when
 * closed, and showOver() makes a new one after that through the caller's QPointer.
 */
#include "module/RecordsWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "module/RecordsChart.h"

namespace quibbix {
namespace {

QString why(RecordsProblem problem) {
    // The reason's text is looked up in the Records catalogue, so it shows in the player's
    // language.
    return QCoreApplication::translate("Records", reasonOf(problem).data());
}

QString percentOf(int64_t part, int64_t whole) {
    // Rounded to a whole percent, and 0 when the whole is 0 rather than dividing by zero: 1 of 3
    // gives 33.
    return QLocale().toString(
        whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole), 'f', 0);
}

QString gamesAndShare(int64_t part, int64_t whole) {
    // A plain int, as the plural forms take it, named so that lupdate reads the call.
    const int games = static_cast<int>(part);
    // The count fills %n and picks the plural form, the share fills %1: 2 games of 8 give a share
    // of 25.
    return QCoreApplication::translate("Records", "%n game(s) (%1%)", nullptr, games)
        .arg(percentOf(part, whole));
}

// A value of the statistics, labelled by its row's words: a screen reader reads both.
QLabel* heading(const QString& text) {
    // A bold label, set above each part of the window as its heading.
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* statistic(QFormLayout* form, const QString& label) {
    // The value stays empty until showStatistics() fills it, and can be selected by mouse or
    // keyboard; the name on its left is its buddy.
    auto* value = new QLabel;
    value->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto* name = new QLabel(label);
    name->setBuddy(value);
    form->addRow(name, value);
    return value;
}

}  // namespace

RecordsWindow::RecordsWindow(GameRecords& records, QWidget* board)
    : QWidget(board, Qt::Window), records_(records) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("records"));
    setWindowTitle(QCoreApplication::translate("Records", "Best scores and statistics"));
    auto* layout = new QVBoxLayout(this);

    // Whose games: shown only once someone other than the one who plays alone has games.
    chooser_ = new QWidget;
    auto* chooser = new QHBoxLayout(chooser_);
    chooser->setContentsMargins({});
    people_ = new QComboBox;
    people_->setObjectName(QStringLiteral("recordsPerson"));
    people_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* whose = new QLabel(QCoreApplication::translate("Records", "Player:"));
    whose->setBuddy(people_);
    chooser->addWidget(whose);
    chooser->addWidget(people_);
    chooser->addStretch(1);
    chooser_->hide();
    layout->addWidget(chooser_);
    // The item's data holds the name itself, empty for the games played alone, since the text
    // shown for that one is translated.
    connect(people_, &QComboBox::activated, this, [this](int index) {
        person_ = people_->itemData(index).toString().toStdString();
        refresh();
    });

    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("recordsNote"));
    note_->setWordWrap(true);
    note_->hide();
    layout->addWidget(note_);

    empty_ = new QLabel(QCoreApplication::translate(
        "Records",
        "No game has been finished yet. A game is kept here once its card is "
        "full."));
    empty_->setObjectName(QStringLiteral("recordsEmpty"));
    empty_->setWordWrap(true);
    layout->addWidget(empty_);

    filled_ = new QWidget;
    auto* filled = new QVBoxLayout(filled_);
    filled->setContentsMargins({});
    best_ = new QTreeWidget;
    best_->setObjectName(QStringLiteral("bestScores"));
    best_->setAccessibleName(QCoreApplication::translate("Records", "Best scores"));
    best_->setAccessibleDescription(QCoreApplication::translate(
        "Records", "The ten highest totals, highest first, with the latest game marked"));
    best_->setHeaderLabels({QCoreApplication::translate("Records", "Place"),
                            QCoreApplication::translate("Records", "Total"),
                            QCoreApplication::translate("Records", "Finished"),
                            QCoreApplication::translate("Records", "Notes")});
    best_->setRootIsDecorated(false);
    best_->setSelectionMode(QAbstractItemView::SingleSelection);
    filled->addWidget(heading(QCoreApplication::translate("Records", "Best scores")));
    filled->addWidget(best_);

    auto* statisticsBox = new QWidget;
    statisticsBox->setObjectName(QStringLiteral("statistics"));
    statisticsBox->setAccessibleName(QCoreApplication::translate("Records", "Statistics"));
    auto* form = new QFormLayout(statisticsBox);
    games_ = statistic(form, QCoreApplication::translate("Records", "Games finished"));
    average_ = statistic(form, QCoreApplication::translate("Records", "Average"));
    highest_ = statistic(form, QCoreApplication::translate("Records", "Highest total"));
    bonus_ = statistic(form, QCoreApplication::translate("Records", "With the bonus"));
    fiveOfAKind_ = statistic(form, QCoreApplication::translate("Records", "With a five of a kind"));
    filled->addWidget(heading(QCoreApplication::translate("Records", "Statistics")));
    filled->addWidget(statisticsBox);

    chart_ = new RecordsChart(this);
    chart_->setObjectName(QStringLiteral("chart"));
    filled->addWidget(heading(QCoreApplication::translate("Records", "Totals over time")));
    filled->addWidget(chart_, 1);
    layout->addWidget(filled_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(buttons);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    // Each game or match written while the window exists is shown at once; the places the signals
    // carry are not used here.
    connect(&records_, &GameRecords::recorded, this, &RecordsWindow::refresh);
    connect(&records_, &GameRecords::matchRecorded, this, &RecordsWindow::refresh);
}

// shown is null at first and again once the window was closed and deleted; then a new window is
// made, otherwise the same one is reread and brought to the front.
void RecordsWindow::showOver(QPointer<RecordsWindow>& shown, GameRecords& records, QWidget* board) {
    if (!shown) {
        shown = new RecordsWindow(records, board);
    }
    // Shown first, so that the columns are measured in the fonts the window shows them in.
    shown->show();
    shown->refresh();
    shown->raise();
    shown->activateWindow();
}

void RecordsWindow::refresh() {
    // The people are read first, since showPeople() may change person_ before the summary is read
    // for it.
    showPeople(records_.people());
    const RecordsResult<RecordsSummary> read = records_.summary(person_);
    // A failed read counts as no game: the empty message shows, and the note tells why.
    const bool anyGame = read.ok() && read.value->statistics.gamesFinished > 0;
    empty_->setVisible(!anyGame);
    filled_->setVisible(anyGame);
    if (anyGame) {
        showBest(read.value->bestTen);
        showStatistics(read.value->statistics);
        chart_->show(read.value->chart);
    }
    // Rebuilt on every refresh, so it drops a failure that no longer holds; a file kept aside
    // stays noted while the program runs.
    showNote(read.failure);
}

void RecordsWindow::showPeople(const RecordsResult<std::vector<std::string>>& people) {
    const std::vector<std::string> names = people.value.value_or(std::vector<std::string>{});
    // Nobody, or only the games played alone (one empty name): the chooser stays hidden and
    // person_ is left as it was.
    const bool onlyAlone = names.empty() || names == std::vector<std::string>{std::string()};
    chooser_->setVisible(!onlyAlone);
    if (onlyAlone) {
        return;
    }
    // The one shown stays chosen; at first, the games played alone when there are any.
    if (std::find(names.begin(), names.end(), person_) == names.end()) {
        person_ = names.front();
    }
    // Rebuilt from scratch each time, the current item set as person_'s entry is added.
    people_->clear();
    for (const std::string& name : names) {
        const QString person = QString::fromStdString(name);
        people_->addItem(
            name.empty() ? QCoreApplication::translate("Records", "Games played alone") : person,
            person);
        if (name == person_) {
            people_->setCurrentIndex(people_->count() - 1);
        }
    }
}

void RecordsWindow::showBest(const std::vector<BestGame>& best) {
    best_->clear();
    int place = 0;
    for (const BestGame& game : best) {
        QStringList marks;
        if (game.latest) {
            marks << QCoreApplication::translate("Records", "latest game");
        }
        if (game.undoUsed) {
            marks << QCoreApplication::translate("Records", "undo used");
        }
        if (game.hintShown) {
            marks << QCoreApplication::translate("Records", "hint shown");
        }
        // endedAt counts seconds since the epoch, shown in local time in the locale's short form.
        const QDateTime ended = QDateTime::fromSecsSinceEpoch(game.endedAt).toLocalTime();
        // Rows are numbered 1 upward in the order the summary lists them, so equal totals still
        // get different places.
        auto* row =
            new QTreeWidgetItem(best_, {QString::number(++place), QString::number(game.total),
                                        QLocale().toString(ended, QLocale::ShortFormat),
                                        marks.join(QStringLiteral(", "))});
        row->setTextAlignment(0, Qt::AlignRight);
        row->setTextAlignment(1, Qt::AlignRight);
        // The latest game is bold in every column, not only the first.
        if (game.latest) {
            QFont bold = row->font(0);
            bold.setBold(true);
            for (int column = 0; column < best_->columnCount(); ++column) {
                row->setFont(column, bold);
            }
        }
    }
    // Wide enough for every column, the marks included, and tall enough for ten rows, without
    // scrolling.
    int width = 2 * best_->frameWidth() + best_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < best_->columnCount(); ++column) {
        best_->resizeColumnToContents(column);
        width += best_->columnWidth(column);
    }
    best_->setMinimumWidth(width);
    // With no rows there is no row to measure, and the minimum height set before stays.
    if (best_->topLevelItemCount() > 0) {
        // Ten rows' height plus the header and both frames, however many games there are.
        best_->setMinimumHeight(best_->sizeHintForRow(0) * 10 +
                                best_->header()->sizeHint().height() + 2 * best_->frameWidth());
    }
}

void RecordsWindow::showStatistics(const RecordsStatistics& statistics) {
    const QLocale locale;
    const int64_t games = statistics.gamesFinished;
    games_->setText(QString::number(games));
    average_->setText(locale.toString(statistics.average, 'f', 1));
    highest_->setText(QString::number(statistics.best));
    // Both shares are of all games finished: 3 bonus games of 12 show a share of 25.
    bonus_->setText(gamesAndShare(statistics.bonusGames, games));
    fiveOfAKind_->setText(gamesAndShare(statistics.fiveOfAKindGames, games));
}

void RecordsWindow::showNote(const std::optional<RecordsFailure>& readFailure) {
    QStringList notes;
    const std::optional<RecordsFailure>& lastFailure = records_.lastFailure();
    if (const auto& kept = records_.keptAside()) {
        notes
            << QCoreApplication::translate(
                   "Records",
                   "The record could not be used as it was (%1); it is kept as %2 and a new record "
                   "has begun.")
                   .arg(why(kept->why), QString::fromStdString(kept->keptAs.string()));
    }
    if (lastFailure) {
        notes << QCoreApplication::translate("Records", "The last game could not be saved: %1.")
                     .arg(why(lastFailure->why));
    }
    // A record that could not be written often cannot be read either, for the same reason.
    if (readFailure && !(lastFailure && lastFailure->why == readFailure->why)) {
        notes << QCoreApplication::translate("Records", "The record cannot be read: %1.")
                     .arg(why(readFailure->why));
    }
    note_->setText(notes.join(QLatin1Char('\n')));
    // One line for each note; with none, the label is hidden.
    note_->setVisible(!notes.isEmpty());
}

}  // namespace quibbix
