#include "platform/qt/WaylandWindowSystem.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <utility>

#include "platform/qt/GtkShell.h"

namespace quibbix {
namespace {

// Makes a question a modal dialog on mutter, which then centres it over its parent when it first
// draws. The request must come between the toolkit's showing the window and its first picture: the
// window's first expose is that moment.
class GnomeDialog : public QObject {
  public:
    GnomeDialog(QWidget* window, std::unique_ptr<GtkShell> shell)
        : QObject(window), window_(window), shell_(std::move(shell)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle()) {
            window_->windowHandle()->installEventFilter(this);
        } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose) {
            shell_->setModal(window_->windowHandle());
        }
        return false;
    }

  private:
    QWidget* window_;
    std::unique_ptr<GtkShell> shell_;
};

}  // namespace

bool WaylandWindowSystem::moveForTheProgram(QWidget* window) {
    return window->windowHandle() != nullptr && window->windowHandle()->startSystemMove();
}

// The extension is bound anew for each question, on a queue of the question's own, and only then:
// bound and let go while the program starts, it leaves the toolkit's Wayland connection hanging at
// the program's exit now and then.
void WaylandWindowSystem::keepCentredOver(QWidget* window, const QWidget*) {
    std::unique_ptr<GtkShell> shell = GtkShell::bind();
    if (!shell) {
        return;
    }
    // The title bar the toolkit draws where the compositor draws none offers minimise and maximise,
    // which a question has no use for; mutter draws none over a dialog of its own.
    if (!shell->compositorDrawsTitleBars()) {
        window->setWindowFlag(Qt::FramelessWindowHint);
    }
    new GnomeDialog(window, std::move(shell));
}

}  // namespace quibbix
