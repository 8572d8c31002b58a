#pragma once

#include <QWidget>
#include <vector>

#include "records/RecordStore.h"

namespace quibbix {

// The totals over time: each point a game, or the average of a run of games with the run's lowest
// and highest drawn as a band behind it. Drawn in device-independent pixels, so that it is as
// sharp at a scale of 2 as at 1.
class RecordsChart : public QWidget {
    Q_OBJECT
  public:
    explicit RecordsChart(QWidget* parent);

    // Shows `points` in order of play, and tells a screen reader what they come to.
    void show(const std::vector<ChartPoint>& points);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<ChartPoint> points_;
};

}  // namespace quibbix
