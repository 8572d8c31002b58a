/*
 * Draws the totals over time: for each point a band from its lowest to its highest total, a line
 * through the averages, and dots on them while there are at most 40 points, with the scale's
 * extremes on the left and the first and last game's numbers below. show() keeps a copy of the
 * points and asks for a repaint; the same points give the screen reader's description, worded by
 * summaryOf().
 */
#include "module/RecordsChart.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace quibbix {
namespace {

// Empty points give the sentence for no games, which the constructor also sets before any show().
QString summaryOf(const std::vector<ChartPoint>& points) {
    if (points.empty()) {
        return QCoreApplication::translate("Records", "No game finished yet.");
    }
    int64_t lowest = points.front().lowest;
    int64_t highest = points.front().highest;
    for (const ChartPoint& point : points) {
        lowest = std::min(lowest, point.lowest);
        highest = std::max(highest, point.highest);
    }
    const QLocale locale;
    // The last point's lastGame is the count that picks the plural form; the first and last
    // averages are rounded to whole numbers.
    const int games = static_cast<int>(points.back().lastGame);
    return QCoreApplication::translate(
               "Records",
               "Totals of %n game(s) in order of play: on average %1 at first, %2 lately; the "
               "lowest %3, the highest %4.",
               nullptr, games)
        .arg(locale.toString(points.front().average, 'f', 0))
        .arg(locale.toString(points.back().average, 'f', 0))
        .arg(lowest)
        .arg(highest);
}

}  // namespace

RecordsChart::RecordsChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, 160);
    setAccessibleName(QCoreApplication::translate("Records", "Totals over time"));
    setAccessibleDescription(summaryOf({}));
}

void RecordsChart::show(const std::vector<ChartPoint>& points) {
    points_ = points;
    setAccessibleDescription(summaryOf(points_));
    update();
}

void RecordsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    if (points_.empty()) {
        return;
    }
    int64_t lowest = points_.front().lowest;
    int64_t highest = points_.front().highest;
    for (const ChartPoint& point : points_) {
        lowest = std::min(lowest, point.lowest);
        highest = std::max(highest, point.highest);
    }
    // Room for the totals' scale on the left and the games' numbers below.
    const QFontMetricsF metrics(font());
    // The left margin fits the highest total's digits plus 10 pixels; the plot keeps 8 pixels
    // above, 10 on the right, and a line of text plus 8 below.
    const double left = metrics.horizontalAdvance(QString::number(highest)) + 10;
    const QRectF plot(left, 8, width() - left - 10, height() - metrics.height() - 16);
    // At least 1, so that points all with one total divide by 1, not 0, and lie on the bottom
    // line.
    const double span = std::max<double>(1, static_cast<double>(highest - lowest));
    // A single point sits in the middle; otherwise the points spread evenly from the left edge to
    // the right one: 5 points on a plot 400 wide fall 100 apart.
    const auto x = [&](size_t index) {
        return points_.size() == 1 ? plot.center().x()
                                   : plot.left() + plot.width() * static_cast<double>(index) /
                                                       static_cast<double>(points_.size() - 1);
    };
    // Lowest maps to the bottom and highest to the top: with lowest 100, highest 300 and a plot
    // 200 tall, a total of 250 sits 150 above the bottom.
    const auto y = [&](double total) {
        return plot.bottom() - plot.height() * (total - static_cast<double>(lowest)) / span;
    };

    painter.setPen(QPen(colours.mid().color(), 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.setPen(colours.text().color());
    // The scale's box reaches half a line above and below the plot, so the highest and lowest
    // totals sit about level with the plot's top and bottom.
    const QRectF scale(0, plot.top() - metrics.height() / 2, left - 6,
                       plot.height() + metrics.height());
    painter.drawText(scale, Qt::AlignRight | Qt::AlignTop, QString::number(highest));
    painter.drawText(scale, Qt::AlignRight | Qt::AlignBottom, QString::number(lowest));
    const QRectF games(plot.left(), plot.bottom() + 4, plot.width(), metrics.height());
    painter.drawText(games, Qt::AlignLeft, QString::number(points_.front().firstGame));
    painter.drawText(games, Qt::AlignRight, QString::number(points_.back().lastGame));

    QColor band = colours.highlight().color();
    band.setAlphaF(0.25);
    QPainterPath range;
    QPainterPath averages;
    for (size_t index = 0; index < points_.size(); ++index) {
        const ChartPoint& point = points_[index];
        const QPointF at(x(index), y(point.average));
        if (index == 0) {
            averages.moveTo(at);
        } else {
            averages.lineTo(at);
        }
        // Each band is 3 pixels wide; all are gathered in one path and filled once, in the
        // highlight colour at a quarter of its opacity.
        range.addRect(QRectF(QPointF(x(index) - 1.5, y(static_cast<double>(point.highest))),
                             QPointF(x(index) + 1.5, y(static_cast<double>(point.lowest)))));
    }
    painter.fillPath(range, band);
    painter.setPen(QPen(colours.highlight().color(), 2));
    painter.drawPath(averages);
    // Beyond 40 points the dots are left out and the line alone shows the averages.
    if (points_.size() <= 40) {
        painter.setBrush(colours.highlight());
        for (size_t index = 0; index < points_.size(); ++index) {
            painter.drawEllipse(QPointF(x(index), y(points_[index].average)), 3, 3);
        }
    }
}

}  // namespace quibbix
