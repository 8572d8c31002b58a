#include "window/HoverTracking.h"

#include <QCursor>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace quibbix {

HoverTracking::HoverTracking(QWidget* board, std::vector<HoverButton*> buttons)
    : QObject(board), board_(board), buttons_(std::move(buttons)) {
    board->installEventFilter(this);
}

void HoverTracking::putOutButtons() {
    for (HoverButton* button : buttons_) {
        button->setLit(false);
    }
}

bool HoverTracking::eventFilter(QObject* watched, QEvent* event) {
    // While a question was open the board saw no moves, and the toolkit takes a move to where the
    // pointer went meanwhile for no move at all: show the buttons as the pointer finds them now.
    if (watched == board_ && event->type() == QEvent::WindowUnblocked) {
        const QPoint at = board_->mapFromGlobal(QCursor::pos());
        if (board_->rect().contains(at)) {
            showHoverAt(at);
        }
    }
    return false;
}

void HoverTracking::showHoverAt(QPoint at) {
    QWidget* const under = board_->childAt(at);
    if (under == nullptr) {
        putOutButtons();
    } else if (auto* button = qobject_cast<HoverButton*>(under)) {
        button->setLit(true);
    }
}

}  // namespace quibbix
