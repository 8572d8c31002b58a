/*
 * Runs a dialog with a bold heading above a five-column read-only table. The constructor builds
 * the layout once, and showStandings refills the heading and every row on each call, so it can be
 * called again as totals change. Rows follow the order of `standings`. The heading shows the
 * spoken winners sentence once the game is over, and a fixed line while it goes on.
 */
#include "window/StandingsWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "window/Spoken.h"

namespace quibbix {
namespace {

// Looks up `english` under the "Standings" context; callers pass literals marked with
// QT_TRANSLATE_NOOP so lupdate finds them.
QString text(const char* english) {
    return QCoreApplication::translate("Standings", english);
}

QTableWidgetItem* cell(const QString& shown, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(shown);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    // Leaving out ItemIsEditable keeps cells selectable but not editable, in addition to
    // NoEditTriggers on the table.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

StandingsWindow::StandingsWindow(QWidget* board) : QDialog(board) {
    setObjectName(QStringLiteral("standingsWindow"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("Standings", "Standings")));
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("standingsHeading"));
    QFont bold = heading_->font();
    bold.setBold(true);
    // The heading is 1.2 times the label's default point size: 10 pt becomes 12 pt.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    heading_->setFont(bold);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("standingsTable"));
    // Five columns, matching the five header labels; column 1 (Player) is the one that stretches.
    table_->setColumnCount(5);
    table_->setHorizontalHeaderLabels({text(QT_TRANSLATE_NOOP("Standings", "Place")),
                                       text(QT_TRANSLATE_NOOP("Standings", "Player")),
                                       text(QT_TRANSLATE_NOOP("Standings", "Total")),
                                       text(QT_TRANSLATE_NOOP("Standings", "Bonus")),
                                       text(QT_TRANSLATE_NOOP("Standings", "Fives of a kind"))});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->setAccessibleName(text(QT_TRANSLATE_NOOP("Standings", "Standings")));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button emits rejected, which closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(460, 300);
}

void StandingsWindow::showStandings(const std::vector<Player>& players,
                                    const std::vector<Standing>& standings, bool over) {
    // The winners sentence is built on every call but is shown only when `over` is true.
    const QString winners = QString::fromStdString(spoken::winners(players, standings));
    heading_->setText(over ? winners : text(QT_TRANSLATE_NOOP("Standings", "The game goes on")));
    // The accessible name mirrors the shown text, so a screen reader reads the heading as it is
    // displayed.
    heading_->setAccessibleName(heading_->text());
    // setRowCount drops rows left over from a previous call with more standings; setItem replaces
    // the items of the remaining rows, and the table takes ownership of each new item.
    table_->setRowCount(static_cast<int>(standings.size()));
    int row = 0;
    for (const Standing& standing : standings) {
        const QString player =
            QString::fromStdString(spoken::playerWithLevel(players, standing.player));
        table_->setItem(row, 0, cell(QString::number(standing.place), Qt::AlignCenter));
        table_->setItem(row, 1, cell(player, Qt::AlignLeft));
        table_->setItem(row, 2, cell(QString::number(standing.total), Qt::AlignRight));
        table_->setItem(row, 3,
                        cell(standing.bonus ? text(QT_TRANSLATE_NOOP("Standings", "yes"))
                                            : text(QT_TRANSLATE_NOOP("Standings", "no")),
                             Qt::AlignCenter));
        table_->setItem(row, 4, cell(QString::number(standing.fivesOfAKind), Qt::AlignRight));
        ++row;
    }
    table_->resizeColumnsToContents();
    // resizeColumnsToContents sets every column's width, so the Player column is set to stretch
    // again to fill the remaining width.
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

}  // namespace quibbix
