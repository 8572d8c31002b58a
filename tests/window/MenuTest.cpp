/*
 * Tests the board window's menu: its entries and shortcuts, where and how it opens, that a
 * shortcut runs its entry once, that undo restores the exact board, and that F1 opens a single
 * rules window. The fixture shows the window before each test. Its helpers open the menu with the
 * Menu key to read the entries, or hand a context-menu event straight to a widget. Each test then
 * drives the window by keys or by activating controls and checks what a player would see.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "tests/window/WindowFixture.h"

namespace quibbix {
namespace {

class Menu : public Window {
  protected:
    void SetUp() override {
        window.show();
        // The checks compare on-screen positions and grabbed pictures, so each test starts only
        // once the window is actually exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Looked up by object name on every call, so it is never held across tests.
    QMenu* menu() { return control<QMenu>("boardMenu"); }

    // The entries the menu shows when opened, with their shortcuts.
    QStringList shownEntries() {
        pressKey(&window, Qt::Key_Menu, Qt::NoModifier, {}, false);
        QStringList shown;
        for (QAction* action : menu()->actions()) {
            // Hidden actions and separators are skipped, so an entry that has not been offered yet
            // does not appear in the list.
            if (action->isVisible() && !action->isSeparator()) {
                // An entry with no shortcut ends in a bare space, as in "&About Quibbix ".
                shown << action->text() + QLatin1Char(' ') + action->shortcut().toString();
            }
        }
        // Closing the menu here lets the next call, or the next check, start from a closed menu.
        menu()->hide();
        return shown;
    }

    void rightClickAt(QWidget* on, QPoint at) {
        // sendEvent delivers the event synchronously to this exact widget, not to whichever child
        // lies under the point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, on->mapToGlobal(at));
        QApplication::sendEvent(on, &event);
    }
};

TEST_F(Menu, OffersEveryEntryWithTheDesktopsShortcutsAndRecordsOnceWired) {
    const QStringList withoutRecords{"&New game Ctrl+N", "New game with &players… Ctrl+P",
                                     "&Undo Ctrl+Z",     "&Standings Ctrl+T",
                                     "&How to play F1",  "&About Quibbix ",
                                     "&Quit Ctrl+Q"};
    EXPECT_EQ(shownEntries(), withoutRecords);

    int shown = 0;
    window.offerRecords([&shown] { ++shown; });
    // Wiring the records adds exactly one entry, taking the count from 7 to 8, and places it
    // fourth, ahead of Standings.
    EXPECT_EQ(shownEntries().size(), 8);
    EXPECT_EQ(shownEntries()[3], "&Best scores and statistics Ctrl+H");
    control<QAction>("recordsEntry")->trigger();
    EXPECT_EQ(shown, 1);
}

// The felt, the Menu key and Shift+F10 open it; a right-click on a control does not.
TEST_F(Menu, OpensFromTheFeltAndFromTheKeys) {
    struct Case {
        const char* what;
        std::function<void()> open;
        bool opens;
    };
    const Case cases[] = {
        {"a right-click on the felt",
         [this] {
             rightClickAt(&window, {600, 450});
         },
         true},
        {"a right-click on a die",
         [this] {
             rightClickAt(control("die0"), {5, 5});
         },
         false},
        {"the Menu key", [this] { pressKey(&window, Qt::Key_Menu, Qt::NoModifier, {}, false); },
         true},
        {"Shift+F10", [this] { pressKey(&window, Qt::Key_F10, Qt::ShiftModifier, {}, false); },
         true},
    };
    for (const Case& c : cases) {
        c.open();
        // The case's description labels any failure.
        EXPECT_EQ(menu()->isVisible(), c.opens) << c.what;
        menu()->hide();
    }
    // At the focused control for a key.
    pressKey(&window, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"), false);
    control("die2")->setFocus();
    pressKey(&window, Qt::Key_Menu, Qt::NoModifier, {}, false);
    // A menu opened from a key appears at the centre of the focused control, in global
    // coordinates.
    EXPECT_EQ(menu()->pos(), control("die2")->mapToGlobal(control("die2")->rect().center()));
    menu()->hide();
}

// A shortcut runs its entry once: Ctrl+N asks one question, and a held Ctrl+N none more.
TEST_F(Menu, AShortcutRunsItsEntryOnce) {
    int questions = 0;
    QTimer answer;
    // The timer runs inside the modal dialog's own event loop, so it can reject each question and
    // count it.
    QObject::connect(&answer, &QTimer::timeout, [&questions] {
        if (auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++questions;
            question->reject();
        }
    });
    answer.start(0);
    pressKey(&window, Qt::Key_N, Qt::ControlModifier, {}, false);
    pressKey(&window, Qt::Key_N, Qt::ControlModifier, {}, true);
    // This wait gives the timer time to answer any further question, which would raise the count
    // above 1.
    QTest::qWait(20);
    EXPECT_EQ(questions, 1);
}

// Ctrl+Z after a score brings back the board exactly as it stood before the click.
TEST_F(Menu, UndoRestoresTheExactBoard) {
    control<BoardControl>("rollButton")->activate();
    control<BoardControl>("die1")->activate();
    control<BoardControl>("rollButton")->activate();
    QCoreApplication::processEvents();
    // The picture and the player's view are captured before scoring, so the undo can be compared
    // against them pixel for pixel.
    const QImage before = window.grab().toImage();
    const std::string seenBefore = gameAsAPlayerSeesIt(window);
    control<BoardControl>("box11")->activate();  // Chance, never a zero
    // The score has to change the view first; otherwise the undo check could not fail.
    ASSERT_NE(gameAsAPlayerSeesIt(window), seenBefore);
    pressKey(&window, Qt::Key_Z, Qt::ControlModifier, {}, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(gameAsAPlayerSeesIt(window), seenBefore);
    EXPECT_EQ(window.grab().toImage(), before);
    EXPECT_TRUE(board.game.state().undoUsed);
}

// F1 opens one window with the rules, in a text a screen reader reads; again, the same one.
TEST_F(Menu, HowToPlayOpensOnceByF1) {
    pressKey(&window, Qt::Key_F1, Qt::NoModifier, {}, false);
    // The second F1 must reuse the existing window, which is why exactly one "howToPlay" child is
    // expected.
    pressKey(&window, Qt::Key_F1, Qt::NoModifier, {}, false);
    const auto windows = window.findChildren<QWidget*>("howToPlay");
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    auto* page = windows[0]->findChild<QTextBrowser*>("howToPlayPage");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->toPlainText().contains("Full house"));
    EXPECT_TRUE(page->toPlainText().contains("3 3 3 6 6 scores 25"));
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_FALSE(windows[0]->isVisible());
}

}  // namespace
}  // namespace quibbix
