/*
 * On Wayland, hands a window's drag to the window system through its native handle, once one
 * exists.
 */
#include "platform/qt/PlainWindowSystem.h"

#include <QWidget>
#include <QWindow>

namespace quibbix {

bool PlainWindowSystem::moveForTheProgram(QWidget* window) {
    if (!wayland_ || window->windowHandle() == nullptr) {
        return false;
    }
    return window->windowHandle()->startSystemMove();
}

}  // namespace quibbix
