// The computer opponents' turns on the board's timer: nothing is played at once, a turn is played a
// move at a time, a hurried turn needs no pause, the person's turn stops it, and an open question
// holds the game still.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <chrono>
#include <deque>
#include <functional>
#include <vector>

#include "tests/core/FakeView.h"
#include "window/ComputerTurns.h"

namespace quibbix {
namespace {

// Runs the board's events a pass at a time until `done`, for ten seconds at most.
bool runEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer elapsed;
    elapsed.start();
    // done is checked before each pass and once more on return, so a condition met in the final
    // pass still reports true. The ten-second cap ends a test that would otherwise hang.
    while (!done() && elapsed.elapsed() < 10000) {
        QCoreApplication::processEvents();
    }
    return done();
}

struct ComputerAtTheTable : ::testing::Test {
    testing::TestTable t;
    std::vector<ComputerMove> made;
    std::vector<bool> hurriedWhenAsked;  // for each move asked for
    // A computer's turn: a roll, then the chance box.
    std::deque<ComputerMove> script;
    // The first callback is asked for the computer's next move, and the second makes that move on
    // the test table.
    ComputerTurns turns{
        nullptr, t.game,
        [this](int, ComputerLevel, const GameState&) -> std::optional<ComputerMove> {
            // Recorded on every ask, before the script is checked, so asks answered with nothing
            // are counted as well.
            hurriedWhenAsked.push_back(turns.hurried());
            if (script.empty()) {
                // No move at hand yet. AMoveNotAtHandYetIsAskedForAgain relies on this answer.
                return std::nullopt;
            }
            ComputerMove move = script.front();
            script.pop_front();
            return move;
        },
        [this](const ComputerMove& move) {
            if (move.kind == ComputerMove::Kind::Roll) {
                // Called before make, so the scripted faces are in place when the roll is made.
                t.scriptRoll({1, 2, 3, 4, 6});
            }
            make(t.game, move, Hand::Computer);
            // Pushed after make, so a count of made moves means those moves are already applied to
            // the game.
            made.push_back(move);
        }};

    ComputerAtTheTable() {
        t.game.start({Player{.name = {}, .computer = ComputerLevel::Strong},
                      Player{.name = "Ann", .computer = {}}});
        // The chance entry ends the computer's turn, which passes the turn to Ann, index 1.
        script = {{.kind = ComputerMove::Kind::Roll},
                  {.kind = ComputerMove::Kind::Score, .box = Box::Chance}};
    }
};

TEST_F(ComputerAtTheTable, PlaysAMoveAtATimeAfterEachPause) {
    turns.setSpeed(ComputerSpeed::Fast);
    turns.wake();
    EXPECT_TRUE(made.empty()) << "nothing is played before the pause";
    // wake() only starts the pause. The first move comes from the event loop.
    EXPECT_EQ(turns.nextPause(), pauseOf(ComputerSpeed::Fast));
    ASSERT_TRUE(runEventsUntil([this] { return made.size() == 1; }));
    EXPECT_EQ(turns.nextPause(), pauseOf(ComputerSpeed::Fast)) << "a pause before each move";
    ASSERT_TRUE(runEventsUntil([this] { return made.size() == 2; }));
    EXPECT_EQ(t.game.turn(), 1) << "the entry passed the turn to Ann";
    EXPECT_FALSE(turns.playing());
    EXPECT_EQ(turns.nextPause(), std::nullopt) << "nothing waits at the person's turn";
}

TEST_F(ComputerAtTheTable, AHurriedTurnHasNoPauses) {
    turns.setSpeed(ComputerSpeed::Slow);
    turns.wake();
    turns.hurry();
    // Hurrying brings the pause to zero even at the slow speed.
    EXPECT_EQ(turns.nextPause(), std::chrono::milliseconds(0));
    ASSERT_TRUE(runEventsUntil([this] { return made.size() == 2; }));
    // Two asks, and the turn was still hurried at both of them.
    EXPECT_EQ(hurriedWhenAsked, (std::vector<bool>{true, true})) << "to the end of the turn";
    EXPECT_EQ(t.game.turn(), 1);
    EXPECT_FALSE(turns.hurried()) << "the next turn is played at the pace again";
}

TEST_F(ComputerAtTheTable, AnOpenQuestionHoldsTheGameStill) {
    QMessageBox question(QMessageBox::Question, "Quibbix!", "Are you sure you want to quit?",
                         QMessageBox::Yes | QMessageBox::No);
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    turns.hurry();
    int asked = 0;
    // The condition counts calls, giving about fifty passes of the event loop while the
    // application-modal question is open.
    runEventsUntil([&asked] { return ++asked > 50; });
    EXPECT_TRUE(made.empty()) << "played while a question was open";
    question.hide();
    EXPECT_TRUE(runEventsUntil([this] { return made.size() == 2; }));
}

TEST_F(ComputerAtTheTable, AMoveNotAtHandYetIsAskedForAgain) {
    turns.setSpeed(ComputerSpeed::Fast);
    // With the script emptied, the first ask gets no move.
    std::deque<ComputerMove> later = std::move(script);
    script.clear();
    turns.hurry();
    // Waits for the first pause after the empty answer, which is no longer zero even though the
    // turn was hurried.
    ASSERT_TRUE(
        runEventsUntil([this] { return turns.nextPause() != std::chrono::milliseconds(0); }));
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(turns.nextPause(), pauseOf(ComputerSpeed::Fast)) << "asked again after a pause";
    script = std::move(later);
    EXPECT_TRUE(runEventsUntil([this] { return made.size() == 2; }));
}

}  // namespace
}  // namespace quibbix
