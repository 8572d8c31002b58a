/*
 * Draws a line chart of the expected final score turn by turn against a dashed level line for best
 * play's figure. show stores the series and best figure, sets the accessible description from them
 * and the latest figure, and schedules a repaint. paintEvent then scales everything from the
 * stored values alone, and drawLegend adds the key inside the plot's lower left. An empty series
 * draws only the blank frame.
 */
#include "module/ReviewChart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

namespace quibbix {
namespace {

// The turn axis spans at least this many turns, so a short game's line covers only the left part;
// a longer series widens the axis to its own length.
constexpr int LastTurn = 13;  // a game's turns without five of a kind; more stretch the axis
// Room left of the plot for the score labels and below it for the caption; the top and right edges
// get a third of it.
constexpr qreal Margin = 36;

}  // namespace

ReviewChart::ReviewChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reviewChart"));
    setAccessibleName(QCoreApplication::translate("Review", "Expected final score by turn"));
    setMinimumSize(320, 160);
}

// The description counts turns played as one less than the series length, because the first value
// is the score expected at the start.
void ReviewChart::show(std::vector<double> byTurn, double best, double now) {
    byTurn_ = std::move(byTurn);
    best_ = best;
    //: %1 the turns played, %2 the expected final score after the last of them, %3 best play's
    setAccessibleDescription(
        QCoreApplication::translate(
            "Review",
            "Turns played: %1. Expected final score now: %2. Best play from the start: %3.")
            .arg(static_cast<int>(byTurn_.size()) - 1)
            .arg(std::lround(now))
            .arg(std::lround(best_)));
    // Only schedules a repaint; all drawing happens in paintEvent.
    update();
}

void ReviewChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = QRectF(rect()).adjusted(Margin, Margin / 3, -Margin / 3, -Margin);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().text().color());
    painter.drawRect(plot);
    // With no series the frame and background are all that show.
    if (byTurn_.empty()) {
        return;
    }
    // Both ends pad the data and best figure by 10 and round outward to a multiple of 50: a
    // highest value of 250 gives ceil(260 / 50) * 50 = 300, a lowest of 180 gives floor(170 / 50)
    // * 50 = 150. The bottom is never below zero.
    const double top =
        std::ceil((std::max(*std::max_element(byTurn_.begin(), byTurn_.end()), best_) + 10) / 50) *
        50;
    const double bottom = std::max(
        0.0,
        std::floor((std::min(*std::min_element(byTurn_.begin(), byTurn_.end()), best_) - 10) / 50) *
            50);
    const int turns = std::max(LastTurn, static_cast<int>(byTurn_.size()) - 1);
    // Maps a turn and score to pixels: turn 0 sits on the left edge, turn `turns` on the right,
    // `bottom` on the lower edge and `top` on the upper one.
    const auto at = [&](double turn, double score) {
        return QPointF(plot.left() + plot.width() * turn / turns,
                       plot.bottom() - plot.height() * (score - bottom) / (top - bottom));
    };
    // The score axis: its ends and best play's figure.
    for (const double score : {bottom, top}) {
        // Each label is right-aligned in the left margin, in a band 20 pixels high centred on its
        // value's height.
        painter.drawText(QRectF(0, at(0, score).y() - 10, Margin - 4, 20),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(score));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4, plot.width(), Margin - 4),
                     Qt::AlignHCenter | Qt::AlignTop,
                     QCoreApplication::translate("Review", "Turn"));

    // Kept so the legend draws its sample with the same pen.
    QPen bestPen(palette().placeholderText().color(), 1.5, Qt::DashLine);
    painter.setPen(bestPen);
    painter.drawLine(at(0, best_), at(turns, best_));

    QPainterPath played;
    played.moveTo(at(0, byTurn_.front()));
    for (size_t turn = 1; turn < byTurn_.size(); ++turn) {
        played.lineTo(at(static_cast<double>(turn), byTurn_[turn]));
    }
    painter.setPen(QPen(palette().highlight().color(), 2));
    painter.drawPath(played);
    painter.setBrush(palette().highlight());
    // The dots come after the path so they sit on top of it, filled with the highlight brush.
    for (size_t turn = 0; turn < byTurn_.size(); ++turn) {
        painter.drawEllipse(at(static_cast<double>(turn), byTurn_[turn]), 2.5, 2.5);
    }
    drawLegend(painter, plot, bestPen);
}

// Two rows, the game's line first, starting two text lines plus 4 pixels above the plot's bottom
// so both fit inside the frame.
void ReviewChart::drawLegend(QPainter& painter, const QRectF& plot, const QPen& bestPen) {
    const QString game = QCoreApplication::translate("Review", "This game");
    const QString best = QCoreApplication::translate("Review", "Best play");
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    QPointF at(plot.left() + 8, plot.bottom() - 2 * line - 4);
    for (const auto& [text, pen] :
         {std::pair{game, QPen(palette().highlight().color(), 2)}, std::pair{best, bestPen}}) {
        painter.setPen(pen);
        painter.drawLine(at + QPointF(0, line / 2), at + QPointF(20, line / 2));
        painter.setPen(palette().text().color());
        painter.drawText(QRectF(at + QPointF(26, 0), QSizeF(plot.width() / 2, line)),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        // Moves down one text line for the next row.
        at.ry() += line;
    }
}

}  // namespace quibbix
