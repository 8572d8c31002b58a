#pragma once

#include <QPen>
#include <QWidget>
#include <vector>

class QPainter;

namespace quibbix {

// The expected final score turn by turn, drawn beside best play's from the start, in
// device-independent pixels so that it stays crisp at any scale.
class ReviewChart : public QWidget {
    Q_OBJECT
  public:
    explicit ReviewChart(QWidget* parent = nullptr);

    // `byTurn`: at the start, then after each turn; `best`: best play's expected final score;
    // `now`: the expected final score after the latest decision, which may be within a turn.
    void show(std::vector<double> byTurn, double best, double now);
    QSize sizeHint() const override { return {480, 200}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void drawLegend(QPainter& painter, const QRectF& plot, const QPen& bestPen);

    std::vector<double> byTurn_;
    double best_ = 0;
};

}  // namespace quibbix
