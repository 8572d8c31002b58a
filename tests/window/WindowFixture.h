#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "ports/Twips.h"
#include "tests/window/PlayedBoard.h"
#include "window/BoardWindow.h"
#include "window/Controls.h"

// What the window tests share: the board window playing a game with its controls found by name,
// and the questions it asks, looked at and answered from inside their event loop.
namespace quibbix {

// A control where it should stand, in twips of the board, and whether it shows.
struct Expected {
    const char* name;
    TwipsRect at;
    bool visible;
};

class Window : public ::testing::Test {
  protected:
    testing::PlayedBoard board;
    BoardWindow& window = board.window;

    template <typename Control = QWidget>
    Control* control(const QString& name) {
        auto* found = window.findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Pixel geometry of a control, compared against its twips.
    void expectAt(const Expected& e) {
        QWidget* c = control(QString::fromLatin1(e.name));
        ASSERT_NE(c, nullptr);
        auto px = [](int32_t twips) { return static_cast<int>(std::lround(twips / 15.0)); };
        EXPECT_EQ(c->geometry(),
                  QRect(px(e.at.left), px(e.at.top), px(e.at.width), px(e.at.height)))
            << e.name;
        EXPECT_EQ(!c->isHidden(), e.visible) << e.name;
    }

    int stackIndex(const char* name) {
        return window.children().indexOf(control(QString::fromLatin1(name)));
    }
};

// What a question must leave exactly as it was: the rolls left, where each die lies, every box.
inline std::string gameAsAPlayerSeesIt(BoardWindow& window) {
    QStringList seen{window.findChild<BoardControl*>("rollButton")->accessibleName()};
    for (int i = 0; i < 5; ++i) {
        seen << window.findChild<BoardControl*>(QStringLiteral("die%1").arg(i))->accessibleName();
    }
    for (int i = 0; i < 13; ++i) {
        seen << window.findChild<TextBox*>(QStringLiteral("box%1").arg(i))->text();
    }
    return seen.join(QStringLiteral(" | ")).toStdString();
}

// A key as the window system hands it over, shortcuts and all; `repeat` as a held key repeats.
inline void pressKey(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text,
                     bool repeat) {
    qt_handleKeyEvent(to->windowHandle(), QEvent::KeyPress, key, modifiers, text, repeat);
    qt_handleKeyEvent(to->windowHandle(), QEvent::KeyRelease, key, modifiers, text, repeat);
}

// Runs `meanwhile` inside the next question's event loop, lets anything queued come due, and then
// answers No with a fresh Escape. Tells whether the question was still open for that answer, and
// whether that answer closed it. It looks for the question from the event loop, for as long as it
// lives.
class WhenAQuestionOpens {
  public:
    explicit WhenAQuestionOpens(std::function<void(QWidget*)> meanwhile)
        : meanwhile_(std::move(meanwhile)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start(0);
    }

    bool opened = false;
    bool stillOpen = false;
    bool freshKeyAnswered = false;

  private:
    void look() {
        QWidget* question = QApplication::activeModalWidget();
        if (question == nullptr) {
            return;
        }
        poll_.stop();
        opened = true;
        meanwhile_(question);
        QCoreApplication::processEvents();
        stillOpen = question->isVisible();
        if (stillOpen) {
            QTest::qWait(5);  // a hand presses afresh some time after the last key
            pressKey(question, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), false);
            freshKeyAnswered = !question->isVisible();
        }
        if (question->isVisible()) {
            static_cast<QDialog*>(question)->reject();
        }
    }

    std::function<void(QWidget*)> meanwhile_;
    QTimer poll_;
};

}  // namespace quibbix
