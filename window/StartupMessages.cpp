/*
 * Installs a Qt message handler that formats each message and keeps it in a static list until
 * releaseStartupMessages prints it. It also watches for the X11 or Wayland connection-failure text
 * to note which display failed. Non-fatal messages are only held. A fatal message either prints
 * everything held or prints one translated line naming the display, then ends the process at once.
 */
#include "window/StartupMessages.h"

#include <unistd.h>

#include <QByteArray>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "window/PlayerLanguage.h"

namespace quibbix {
namespace {

QStringList heldMessages;
std::optional<QByteArray> unreachableDisplay;  // the display the platform last failed to reach

void printHeldMessages() {
    for (const QString& message : std::as_const(heldMessages)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    }
    std::fflush(stderr);
    heldMessages.clear();
}

// An unreachable display is known only by the words of the platform's message about it.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // For X11, DISPLAY is recorded as it is set; it may be empty when unset, which selects the
    // wording without a display name.
    if (message.startsWith(QLatin1String("could not connect to display"))) {
        unreachableDisplay = qgetenv("DISPLAY");
    } else if (message.startsWith(QLatin1String("Failed to create wl_display"))) {
        // Wayland falls back to "wayland-0" when WAYLAND_DISPLAY is unset, so the line always
        // names a display.
        unreachableDisplay = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
                                 ? qgetenv("WAYLAND_DISPLAY")
                                 : QByteArray("wayland-0");
    }
    if (type != QtFatalMsg) {
        heldMessages.append(qFormatLogMessage(type, context, message));
        return;
    }
    // A fatal message that is not about a display joins the held ones, and all are printed in the
    // order they came.
    if (!unreachableDisplay) {
        heldMessages.append(qFormatLogMessage(type, context, message));
        printHeldMessages();
    } else {
        const QString line =
            unreachableDisplay->isEmpty()
                ? translatedEarly("Startup",
                                  QT_TRANSLATE_NOOP("Startup", "quibbix: cannot open the display"))
                : translatedEarly("Startup", QT_TRANSLATE_NOOP(
                                                 "Startup", "quibbix: cannot open the display %1"))
                      .arg(QString::fromLocal8Bit(*unreachableDisplay));
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
        std::fflush(stderr);
    }
    // _exit ends the process at once, without exit handlers or static destructors. Because the
    // handler never returns, Qt does not go on to abort.
    _exit(EXIT_FAILURE);
}

}  // namespace

QtMessageHandler holdStartupMessages() {
    return qInstallMessageHandler(startupMessages);
}

void releaseStartupMessages(QtMessageHandler previous) {
    // The previous handler is restored first, so any message that arrives while printing goes to
    // it and not into the list being printed and cleared.
    qInstallMessageHandler(previous);
    printHeldMessages();
}

}  // namespace quibbix
