#include "platform/qt/QtServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <string>
#include <utility>

#include "platform/qt/EventPriorities.h"

namespace quibbix {
namespace {

class PlayEvent : public QEvent {
  public:
    static inline const Type Kind = static_cast<Type>(QEvent::registerEventType());
    explicit PlayEvent(std::string path) : QEvent(Kind), path(std::move(path)) {}
    const std::string path;
};

using priority::AfterRepaints;

// Keeps the repeats of a held key away from a question, while it is open: a key held down as the
// question opened (Enter on Reset, say) would otherwise answer it, without a deliberate press. The
// X server repeats a key as a release and a press at the same moment; the toolkit marks such a
// press as a repeat only when it finds the press already queued behind the release, and a press
// read a moment later passes for a fresh one. A hand never lets go and presses again within the
// same millisecond, so such a press is a repeat whatever its mark.
//
// While a screen reader listens to the keys, Qt's accessibility bridge takes each key as it arrives
// at the question's window, asks the screen reader, and posts a copy without the key's time. So
// keys are judged as they arrive, with their time, at the window as well as at the widget; a key
// without a time was judged already, and passes unless marked as a repeat. Judged by a time of 0,
// every key would pass for a repeat of the last one released: the second Tab, or the Return
// after the one that opened the question, would be lost.
class FreshKeysOnly : public QObject {
  public:
    explicit FreshKeysOnly(QWidget* question) : question_(question) {
        // Installed after the bridge's filter, so it sees each key before the bridge takes it.
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if ((!press && event->type() != QEvent::KeyRelease) || !inQuestion(receiver)) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->timestamp() == 0) {
            return key->isAutoRepeat();
        }
        if (!press) {
            lastRelease_ = {key->key(), key->timestamp()};
            return false;
        }
        return key->isAutoRepeat() || lastRelease_ == Release{key->key(), key->timestamp()};
    }

  private:
    bool inQuestion(QObject* receiver) const {
        if (auto* widget = qobject_cast<QWidget*>(receiver)) {
            return widget == question_ || question_->isAncestorOf(widget);
        }
        return receiver != nullptr && receiver == question_->windowHandle();
    }

    struct Release {
        int key = 0;
        quint64 timestamp = 0;
        bool operator==(const Release&) const = default;
    };
    QWidget* question_;
    std::optional<Release> lastRelease_;
};

// Brings the question back to the front, with the keyboard on it, whenever a window it blocks is
// activated, as desktops do for a modal dialog. On KWin a question's title bar offers minimise:
// pressed, the question is gone and the board it blocks is activated; a click on the blocked board
// activates the board too. Either way the board would wait for an answer to a question the player
// can neither see nor reach.
class QuestionInFront : public QObject {
  public:
    QuestionInFront(QWidget* question, WindowSystem& windowSystem)
        : question_(question), windowSystem_(windowSystem) {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &QuestionInFront::focusMoved);
    }

  private:
    void focusMoved(QWindow* focus) {
        QWindow* const question = question_->windowHandle();
        if (focus == nullptr || question == nullptr || focus == question ||
            QGuiApplication::modalWindow() != question || !question_->isVisible()) {
            return;
        }
        windowSystem_.bringToFront(question_);
    }

    QWidget* question_;
    WindowSystem& windowSystem_;
};

}  // namespace

Answer MessageBoxQuestions::ask(std::string_view message, std::string_view title) {
    QMessageBox box(QMessageBox::Question,
                    QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                    QCoreApplication::translate("Question", std::string(message).c_str()),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    box.setWindowModality(Qt::ApplicationModal);
    const FreshKeysOnly freshKeysOnly(&box);
    const QuestionInFront inFront(&box, windowSystem_);
    if (parent_ != nullptr) {
        keepCentredOver(&box, parent_);
    }
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::string ApplicationDirectory::path() const {
    return QCoreApplication::applicationDirPath().toStdString();
}

void AfterFrameAudioOutput::playFile(const std::string& path) {
    QCoreApplication::postEvent(this, new PlayEvent(path), AfterRepaints);
}

void AfterFrameAudioOutput::customEvent(QEvent* event) {
    if (event->type() == PlayEvent::Kind) {
        output_.playFile(static_cast<PlayEvent*>(event)->path);
    }
}

}  // namespace quibbix
