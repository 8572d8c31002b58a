/*
 * Passes the felt's mouse events to a FeltDrag and moves the window to the positions it returns. A
 * press of the left button alone also calls the window system's moveForTheProgram.
 */
#include "window/WindowMove.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QWidget>
#include <optional>

namespace quibbix {

void WindowMove::press(const QMouseEvent& event) {
    drag_.press(event.position());
    if (event.button() == Qt::LeftButton && event.buttons() == Qt::LeftButton) {
        windowSystem_.moveForTheProgram(window_);
    }
}

void WindowMove::move(const QMouseEvent& event) {
    if (event.buttons() == Qt::LeftButton && drag_.move(event.position(), event.globalPosition())) {
        // Queued to the window, as its own events are.
        QMetaObject::invokeMethod(
            window_, [this] { followDrag(); }, Qt::QueuedConnection);
    }
}

void WindowMove::followDrag() {
    // A queued call can arrive after the drag has nothing left to follow; it then does nothing.
    if (!drag_.hasMoveToFollow()) {
        return;
    }
    if (const std::optional<QPoint> to =
            drag_.follow(window_->pos(), windowSystem_.leftButtonDownNow())) {
        window_->move(*to);
    }
}

}  // namespace quibbix
