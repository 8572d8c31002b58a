#include "window/PointerArrival.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace quibbix {

// The toolkit takes a release's position for the pointer's and passes over a following move to
// the same spot as no move at all. When the release was reported where that move went, nothing
// else would tell the board that the pointer arrived there: a button would stay lit over the felt,
// or stay dim under the pointer.
void showPointerAt(QWidget* board, QPoint inBoard) {
    QWidget* const under = board->childAt(inBoard);
    QWidget* const target = under != nullptr ? under : board;
    const QPoint local = target->mapFrom(board, inBoard);
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

}  // namespace quibbix
