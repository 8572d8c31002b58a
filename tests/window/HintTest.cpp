#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>

#include "advisor/Advice.h"
#include "advisor/Hint.h"
#include "advisor/SolutionFile.h"
#include "module/BestPlaySolution.h"
#include "tests/window/GameLanguages.h"
#include "tests/window/WindowFixture.h"
#include "window/HintLine.h"
#include "window/PlayerLanguage.h"
#include "window/Spoken.h"

namespace quibbix {
namespace {

// The marks' inks, as the window paints them.
const QColor HintInk(40, 230, 220);
const QColor PutBackInk(255, 120, 200);

// Dice after a roll, spread over the felt.
GameState rolled(int rollsTaken, std::array<int, DieCount> faces) {
    return {.card = {},
            .dice = testing::diceShowing(
                faces, {{{4500, 1500}, {6000, 1500}, {7500, 1500}, {5200, 3000}, {6800, 3000}}}),
            .rollsTaken = rollsTaken};
}

// The board offering hints from the solution the build solved.
class Hint : public Window {
  protected:
    void SetUp() override {
        window.offerHints(
            [this](const advisor::Moment& moment) { return bestPlay.hintAt(moment); });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void setUp(const GameState& setup) {
        board.game.start(setup);
        QApplication::processEvents();
    }

    void pressH() { pressKey(&window, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"), false); }
    std::string news() { return control("news")->accessibleName().toStdString(); }

    // The ink just outside the control's left edge, where its ring runs; for a dashed ring, any
    // ink of that colour down that edge.
    bool ringedIn(const char* name, const QColor& ink) {
        const QImage shot = window.grab().toImage();
        const QRect at = control(QString::fromLatin1(name))->geometry();
        for (int y = at.top(); y <= at.bottom(); ++y) {
            if (shot.pixelColor(at.left() - 5, y) == ink) {
                return true;
            }
        }
        return false;
    }

    // The expected score's label on the felt, between the card and the holder row.
    bool expectedScoreShown() {
        const QImage shot = window.grab().toImage();
        for (int y = 440; y < 470; ++y) {
            for (int x = 25; x < 330; ++x) {
                if (shot.pixelColor(x, y) == HintInk) {
                    return true;
                }
            }
        }
        return false;
    }

    // H on the board set up so; what the advisor itself advises for the same moment.
    advisor::Hint hintAfterH(const GameState& setup, int rollsLeft) {
        setUp(setup);
        pressH();
        advisor::Moment moment;
        moment.faces = setup.faces();
        moment.rollsLeft = rollsLeft;
        moment.card.boxes = setup.card.boxes;
        advisor::Advisor advisor(solution);
        return *advisor::hintAt(advisor, solution, moment);
    }

    BestPlaySolution bestPlay{QUIBBIX_BEST_PLAY_TABLE};
    advisor::Solution solution = advisor::loadBestPlay(QUIBBIX_BEST_PLAY_TABLE);
};

TEST_F(Hint, BeforeTheFirstRollItSaysToRollWithTheExpectedScoreOfANewGame) {
    pressH();
    EXPECT_EQ(news(), "Roll. Best play from here: 258 expected.");
    EXPECT_TRUE(board.game.state().hintShown);
    EXPECT_TRUE(expectedScoreShown());
    for (const char* die : {"die0", "die1", "die2", "die3", "die4"}) {
        EXPECT_FALSE(ringedIn(die, HintInk)) << die;
    }
}

TEST_F(Hint, AfterARollWithRollsLeftTheDiceToHoldAreRingedAndTold) {
    const GameState setup = rolled(1, {6, 2, 6, 3, 6});
    const advisor::Hint expected = hintAfterH(setup, 2);
    ASSERT_EQ(expected.kind, advisor::Hint::Kind::Hold);
    EXPECT_EQ(news(), spoken::hintToHold(setup.faces(), expected.held, expected.expectedFinal));
    for (int die = 0; die < DieCount; ++die) {
        const std::string name = "die" + std::to_string(die);
        EXPECT_EQ(ringedIn(name.c_str(), HintInk), expected.held[static_cast<size_t>(die)]) << name;
    }
}

TEST_F(Hint, AHeldDieBestPlayWouldRollIsRingedToPutBack) {
    setUp(rolled(1, {6, 2, 6, 3, 6}));
    control<BoardControl>("die1")->activate();  // holds the two
    pressH();
    EXPECT_TRUE(ringedIn("die1", PutBackInk));
    EXPECT_FALSE(ringedIn("die3", PutBackInk));
}

TEST_F(Hint, AfterTheThirdRollTheBoxToTakeIsRingedAndTold) {
    const GameState setup = rolled(3, {2, 3, 4, 5, 6});
    const advisor::Hint expected = hintAfterH(setup, 0);
    ASSERT_EQ(expected.kind, advisor::Hint::Kind::Score);
    EXPECT_EQ(news(), spoken::hintToScore(expected.box, 40, expected.expectedFinal));
    EXPECT_TRUE(ringedIn(("box" + std::to_string(rowOf(expected.box))).c_str(), HintInk));
}

// Each kind of move takes the marks away.
TEST_F(Hint, TheMarksGoAtTheNextMove) {
    const struct {
        const char* move;
        const char* control;
    } moves[] = {{"roll", "rollButton"}, {"hold", "die0"}, {"score", "box11"}};
    for (const auto& next : moves) {
        setUp(rolled(1, {6, 2, 6, 3, 6}));
        pressH();
        ASSERT_TRUE(ringedIn("die0", HintInk)) << next.move;
        control<BoardControl>(QString::fromLatin1(next.control))->activate();
        QApplication::processEvents();
        for (const char* die : {"die0", "die2", "die4"}) {
            EXPECT_FALSE(ringedIn(die, HintInk)) << next.move << " " << die;
        }
        EXPECT_FALSE(expectedScoreShown()) << next.move;
    }
}

TEST_F(Hint, TheMarksGoAtAnUndo) {
    setUp(rolled(3, {2, 3, 4, 5, 6}));
    control<BoardControl>("box11")->activate();  // an entry to take back
    pressH();
    ASSERT_EQ(news().rfind("Roll.", 0), 0U) << news();
    ASSERT_TRUE(expectedScoreShown());
    pressKey(&window, Qt::Key_Z, Qt::ControlModifier, QString(), false);
    ASSERT_EQ(control<TextBox>("box11")->text(), "");
    EXPECT_FALSE(expectedScoreShown());
}

TEST_F(Hint, OnAFullCardThereIsNoHintAndTheEntryIsGreyedOut) {
    GameState full;
    for (Box box : AllBoxes) {
        full.card.boxes[box] = 0;
    }
    setUp(full);
    pressH();
    EXPECT_FALSE(board.game.state().hintShown);
    EXPECT_EQ(news(), "No news yet");
    auto* entry = window.findChild<QAction*>("hintEntry");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_H));
    pressKey(&window, Qt::Key_Menu, Qt::NoModifier, {}, false);
    auto* menu = window.findChild<QMenu*>("boardMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(entry->isEnabled());
    menu->hide();
}

TEST_F(Hint, TheMenuEntryGivesTheSameHintAsTheKey) {
    setUp(rolled(1, {6, 2, 6, 3, 6}));
    window.findChild<QAction*>("hintEntry")->trigger();
    EXPECT_TRUE(ringedIn("die0", HintInk));
    EXPECT_TRUE(board.game.state().hintShown);
    board.game.start();
    EXPECT_FALSE(board.game.state().hintShown);
}

// The review asks from a thread of its own while the board asks for a hint: both get the one
// solution, the shipped one, read once. The felt's line of the expected final score holds it in
// every language, with four digits, in the letters the board writes it in.
TEST(HintLine, EveryLanguagesLineFitsOnTheFelt) {
    const QFontMetrics letters(hintLineFont(QWidget().font()));
    for (const char* locale : test::GameLanguages) {
        const PlayerLanguage language{QLocale(QString::fromLatin1(locale))};
        const QString line = QString::fromStdString(spoken::bestPlayExpected(1888));
        EXPECT_LE(letters.horizontalAdvance(line), hintLineRect().width())
            << locale << ": " << line.toStdString();
    }
}

TEST(BestPlaySolution, TheReviewAndTheHintsShareOneSolution) {
    BestPlaySolution bestPlay{QUIBBIX_BEST_PLAY_TABLE};
    const advisor::Solution* reviewed = nullptr;
    std::thread review([&] { reviewed = &bestPlay.whole(); });
    advisor::Moment moment;
    moment.faces = {2, 3, 3, 5, 6};
    moment.rollsLeft = 2;
    const std::optional<advisor::Hint> hint = bestPlay.hintAt(moment);
    review.join();
    EXPECT_TRUE(hint);
    EXPECT_EQ(reviewed, &bestPlay.whole());
    EXPECT_TRUE(std::ranges::equal(reviewed->values(),
                                   advisor::loadBestPlay(QUIBBIX_BEST_PLAY_TABLE).values()));
}

// Without the shipped solution the game solves one into the user's cache, off the board's thread:
// no hint until it is ready, then the same hint as from the shipped solution, and the cache kept.
TEST(BestPlaySolution, WithoutTheShippedSolutionOneIsSolvedIntoTheCache) {
    const QTemporaryDir cache;
    struct CacheHome {
        QByteArray before = qgetenv("XDG_CACHE_HOME");
        ~CacheHome() { qputenv("XDG_CACHE_HOME", before); }
    } restored;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    advisor::Moment moment;
    moment.faces = {2, 3, 3, 5, 6};
    moment.rollsLeft = 2;
    BestPlaySolution fallback{(cache.path() + "/nowhere.table").toStdString()};
    QSignalSpy ready(&fallback, &BestPlaySolution::ready);
    EXPECT_FALSE(fallback.hintAt(moment)) << "no hint while the solution is solved";
    ASSERT_TRUE(ready.wait(120'000));
    const std::optional<advisor::Hint> hint = fallback.hintAt(moment);
    BestPlaySolution shipped{QUIBBIX_BEST_PLAY_TABLE};
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->held, shipped.hintAt(moment)->held);
    EXPECT_TRUE(std::filesystem::is_regular_file(advisor::cachedSolutionPath()));
}

}  // namespace
}  // namespace quibbix
