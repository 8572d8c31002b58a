#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <string>

#include "tests/window/WindowFixture.h"

namespace quibbix {
namespace {

// A key held down as a question opens repeats into it; only a fresh press answers it.
TEST_F(Window, AHeldKeyNeverAnswersAQuestion) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")},
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const Case& c : cases) {
        const WhenAQuestionOpens seen([&c](QWidget* question) {
            for (int repeat = 0; repeat < 3; ++repeat) {
                pressKey(question, c.key, c.modifiers, c.text, true);
            }
        });
        control<BoardControl>("resetButton")->activate();
        EXPECT_TRUE(seen.opened) << c.what;
        EXPECT_TRUE(seen.stillOpen) << c.what << ": the repeats answered the question";
        EXPECT_TRUE(seen.freshKeyAnswered) << c.what;
    }
    // On X11 the toolkit may miss the mark of a repeat: a release and a press of the same moment.
    const WhenAQuestionOpens seen([](QWidget* question) {
        QWidget* to = question->focusWidget() != nullptr ? question->focusWidget() : question;
        for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent repeat(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            repeat.setTimestamp(4028787);
            QApplication::sendEvent(to, &repeat);
        }
    });
    control<BoardControl>("resetButton")->activate();
    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(seen.stillOpen) << "a repeat without its mark answered the question";
    EXPECT_TRUE(seen.freshKeyAnswered);
}

// While a screen reader listens to the keys, Qt's accessibility bridge hands every key to the
// question as a copy without its time: a press after a release of the same key is still fresh.
TEST_F(Window, KeysCopiedByTheAccessibilityBridgeReachAQuestion) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto copied = [](QWidget* question, QEvent::Type type, Qt::Key key, const QString& text) {
        QKeyEvent copy(type, key, Qt::NoModifier, text);  // no time, as the bridge posts it
        QApplication::sendEvent(question->focusWidget(), &copy);
    };
    bool focusCameBack = false;
    const WhenAQuestionOpens seen([&](QWidget* question) {
        QWidget* const first = question->focusWidget();
        for (int tab = 0; tab < 2; ++tab) {
            copied(question, QEvent::KeyPress, Qt::Key_Tab, {});
            copied(question, QEvent::KeyRelease, Qt::Key_Tab, {});
        }
        focusCameBack = first != nullptr && question->focusWidget() == first;
        // The release of the Return that opened the question, then a fresh Return on Yes.
        copied(question, QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
        copied(question, QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
    });
    control<BoardControl>("resetButton")->activate();
    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(focusCameBack) << "the second Tab was taken for a repeat";
    EXPECT_FALSE(seen.stillOpen) << "the fresh Return was taken for a repeat";
}

// While a question is open the board takes no input, an accessible action included, and an action
// refused then is not carried out after the answer.
TEST_F(Window, NoAccessibleActionActsBehindAQuestion) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* roll = control<BoardControl>("rollButton");
    auto* fiveOfAKind = control<BoardControl>("box12");
    const auto press = [](QWidget* on) {
        QAccessible::queryAccessibleInterface(on)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    };
    struct Case {
        const char* target;
        bool queuedBeforeTheQuestion;  // asked for together with what opens the question
    };
    const Case cases[] = {
        {"rollButton", false}, {"die2", false}, {"box11", false},
        {"rollButton", true},  {"die2", true},  {"box11", true},
    };
    // A turn under way with rolls left: the five-of-a-kind box then asks before it takes a 0, and
    // No leaves the turn as it was for the next case.
    for (int i = 0; i < 3 && !roll->accessibleName().endsWith("2 rolls left"); ++i) {
        roll->activate();
    }
    ASSERT_TRUE(roll->accessibleName().endsWith("2 rolls left"));
    for (const Case& c : cases) {
        const std::string before = gameAsAPlayerSeesIt(window);
        QWidget* target = control(QString::fromLatin1(c.target));

        const WhenAQuestionOpens seen([&](QWidget*) {
            if (!c.queuedBeforeTheQuestion) {
                press(target);
            }
        });
        press(fiveOfAKind);
        if (c.queuedBeforeTheQuestion) {
            press(target);
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        EXPECT_TRUE(seen.opened) << c.target;
        EXPECT_TRUE(seen.stillOpen) << c.target;
        EXPECT_EQ(gameAsAPlayerSeesIt(window), before)
            << c.target << (c.queuedBeforeTheQuestion ? ", queued before" : ", while open");
    }
}

}  // namespace
}  // namespace quibbix
