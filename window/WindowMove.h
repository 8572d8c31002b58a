#pragma once

#include <QObject>
#include <QWidget>

#include "platform/qt/WindowSystem.h"
#include "window/FeltDrag.h"

class QMouseEvent;

namespace quibbix {

// The window moved by a drag on the felt: by the program itself (FeltDrag), or, where a program
// may not place its own window, by the window system.
class WindowMove : public QObject {
  public:
    WindowMove(QWidget* window, WindowSystem& windowSystem)
        : QObject(window), window_(window), windowSystem_(windowSystem) {}

    // The felt's own press, move and release.
    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release() { drag_.release(); }

  private:
    void followDrag();

    QWidget* window_;
    WindowSystem& windowSystem_;
    FeltDrag drag_;
};

}  // namespace quibbix
