#pragma once

#include <QObject>
#include <QPoint>
#include <vector>

#include "window/Controls.h"

namespace quibbix {

// Which of the board's buttons is lit: the one the pointer last moved over, until it moves over
// the felt (the board itself). The buttons light themselves as the pointer moves over them.
class HoverTracking : public QObject {
  public:
    HoverTracking(QWidget* board, std::vector<HoverButton*> buttons);

    // The pointer moved over the felt.
    void putOutButtons();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Lights the button under `at`, or puts every button out over the felt, as a move there would.
    void showHoverAt(QPoint at);

    QWidget* board_;
    std::vector<HoverButton*> buttons_;
};

}  // namespace quibbix
