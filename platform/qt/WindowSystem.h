#pragma once

#include <memory>

class QWidget;

namespace quibbix {

// What the program asks of the window system directly, past the toolkit. Which window system the
// program shows on is found once, at start (windowSystemOfThisSession); each answers for itself:
// on X11 over the X server's own connection, on sway over its IPC socket, on mutter over GNOME's
// Wayland extension, elsewhere with the answers that hold there.
class WindowSystem {
  public:
    virtual ~WindowSystem() = default;

    // Whether the left button is down at this moment, as the window system has it. A move that
    // reaches the window with the button held may be older than that: input that queued up while
    // the program was busy arrives in one batch, and a button that came up meanwhile must not drag
    // the window. Where the window system does not say, the event's word stands: true.
    virtual bool leftButtonDownNow() const = 0;

    // Whether the window system blends windows by their pixels' alpha: always on Wayland; on X11
    // only while a compositing manager runs.
    virtual bool composites() const = 0;

    // Whether a request to minimise a window does anything.
    virtual bool minimises() const = 0;

    // Minimises `window`, which is on the screen: its minimise label was just clicked.
    void minimise(QWidget* window);

    // Hands the move of `window`, dragged by a left press, to the window system where a program may
    // not place its own window, and tells whether it did; elsewhere the program moves it itself.
    virtual bool moveForTheProgram(QWidget* window) = 0;

    // Keeps `window`, a question, centred over `over` when it shows, where the window system does
    // not place a transient window over its parent itself.
    virtual void keepCentredOver(QWidget* window, const QWidget* over) = 0;

    // Raises `window`, one of this program's, and gives it the keyboard, where the window system
    // grants that.
    virtual void bringToFront(QWidget* window);
};

// The window system the application shows on; asked once its application object exists.
std::unique_ptr<WindowSystem> windowSystemOfThisSession();

}  // namespace quibbix
