#pragma once

#include <QPoint>

class QWidget;

namespace quibbix {

// Hands the board a move to where a release left the pointer (see BoardControl::mouseReleaseEvent
// and BoardWindow::mouseReleaseEvent), to the control there or to the board itself.
void showPointerAt(QWidget* board, QPoint inBoard);

}  // namespace quibbix
