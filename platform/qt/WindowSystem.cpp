#include "platform/qt/WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>

#include "platform/qt/PlainWindowSystem.h"
#include "platform/qt/SwayWindowSystem.h"
#include "platform/qt/WaylandWindowSystem.h"
#include "platform/qt/X11WindowSystem.h"

namespace quibbix {
namespace {

// The window system as the protocol the application speaks.
std::unique_ptr<WindowSystem> protocolOfThisSession() {
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr) {
        return std::make_unique<X11WindowSystem>(x11->connection());
    }
#endif
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return std::make_unique<WaylandWindowSystem>();
    }
    return std::make_unique<PlainWindowSystem>();
}

}  // namespace

void WindowSystem::minimise(QWidget* window) {
    // The window is on the screen, whatever the toolkit believes. The toolkit reads the window
    // manager's state when it gets to the change, not as it was: when the window was restored
    // before then, it saw no change and still takes the window for minimised, and would drop this
    // request as a repeat of that one.
    if (window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->showMinimized();
}

void WindowSystem::bringToFront(QWidget* window) {
    window->raise();
    window->activateWindow();
}

std::unique_ptr<WindowSystem> windowSystemOfThisSession() {
    std::unique_ptr<WindowSystem> system = protocolOfThisSession();
    // sway names its socket to the programs it starts, whichever protocol they speak to it.
    if (!qEnvironmentVariableIsEmpty("SWAYSOCK")) {
        system = std::make_unique<SwayWindowSystem>(std::move(system));
    }
    return system;
}

}  // namespace quibbix
