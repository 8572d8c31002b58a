#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "FakeView.h"

namespace quibbix {
namespace {

using testing::FakeView;
using testing::TestTable;

// Everything the board shows, in one line to compare.
std::string shown(const FakeView& view) {
    std::ostringstream out;
    for (const auto& die : view.dice) {
        out << die.pips << '@' << die.left << ',' << die.top << (die.held ? "h " : " ");
    }
    for (Box box : AllBoxes) {
        out << '[' << view.boxes[box] << '/' << view.pointsOnOffer[box].value_or(-1) << ']';
    }
    out << " bonus " << view.bonus << " total " << view.total << " rolls " << view.rollsLeft
        << (view.cardFull ? " full" : "") << (view.bannerVisible ? " banner" : "");
    return out.str();
}

PerBox<std::optional<int64_t>> allBut(Box open) {
    PerBox<std::optional<int64_t>> boxes{};
    for (Box box : AllBoxes) {
        if (box != open) {
            boxes[box] = 1;
        }
    }
    return boxes;
}

TEST(Undo, TakesBackTheLastEntryWhileNoRollFollowedIt) {
    struct Case {
        const char* what;
        std::function<void(TestTable&)> setUp;  // up to the moment before the entry
        std::function<void(TestTable&)> entry;  // the entry and whatever follows it
        bool takenBack;  // the board then shows what it showed before the entry; else it stays
    };
    const Case cases[] = {
        {"a score, with a die held and a roll left",
         [](TestTable& t) {
             t.lay({1, 2, 3, 4, 6}, 2);
             t.game.toggleDie(3);
         },
         [](TestTable& t) { t.game.scoreBox(Box::Chance); }, true},
        {"a zero, answered Yes",
         [](TestTable& t) {
             t.lay({1, 1, 2, 2, 3}, 3);
             t.questions.answers = {Answer::Yes};
         },
         [](TestTable& t) { t.game.scoreBox(Box::FullHouse); }, true},
        {"a score that earned the bonus",
         [](TestTable& t) {
             PerBox<std::optional<int64_t>> boxes{};
             boxes[Box::Ones] = 3;
             boxes[Box::Twos] = 6;
             boxes[Box::Threes] = 9;
             boxes[Box::Fours] = 12;
             boxes[Box::Fives] = 15;
             t.lay({6, 6, 6, 2, 3}, 1, boxes);
         },
         [](TestTable& t) { t.game.scoreBox(Box::Sixes); }, true},
        // A full card ends the game, which goes to the record as it stands.
        {"not the last box, which filled the card",
         [](TestTable& t) {
             t.lay({2, 3, 4, 5, 5}, 1, allBut(Box::Chance));
         },
         [](TestTable& t) { t.game.scoreBox(Box::Chance); }, false},
        {"only the last of two entries",
         [](TestTable& t) {
             t.lay({2, 3, 4, 5, 5}, 1);
             t.game.scoreBox(Box::Chance);
             t.roll({1, 1, 1, 4, 4});
         },
         [](TestTable& t) { t.game.scoreBox(Box::FullHouse); }, true},
        {"nothing once a roll followed the entry",
         [](TestTable& t) {
             t.lay({2, 3, 4, 5, 5}, 1);
         },
         [](TestTable& t) {
             t.game.scoreBox(Box::Chance);
             t.roll({1, 1, 1, 4, 4});
         },
         false},
        {"never a five-of-a-kind award",
         [](TestTable& t) {
             t.lay({2, 3, 4, 5, 5}, 1);
         },
         [](TestTable& t) {
             t.game.scoreBox(Box::Chance);
             t.roll({4, 4, 4, 4, 4});
         },
         false},
        {"nothing after a reset",
         [](TestTable& t) {
             t.lay({2, 3, 4, 5, 5}, 1);
         },
         [](TestTable& t) {
             t.game.scoreBox(Box::Chance);
             t.questions.answers = {Answer::Yes};
             t.game.reset();
         },
         false},
        {"nothing after a zero answered No",
         [](TestTable& t) {
             t.lay({1, 1, 2, 2, 3}, 1);
         },
         [](TestTable& t) {
             t.questions.answers = {Answer::No};
             t.game.scoreBox(Box::FullHouse);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestTable t;
        c.setUp(t);
        const std::string before = shown(t.view);
        c.entry(t);
        const std::string after = shown(t.view);
        EXPECT_EQ(t.game.canUndo(), c.takenBack);
        t.game.undo();
        t.game.undo();  // the second finds nothing more to take back
        EXPECT_EQ(shown(t.view), c.takenBack ? before : after);
        EXPECT_EQ(t.game.state().undoUsed, c.takenBack);
        EXPECT_FALSE(t.game.canUndo());
    }
}

// The turn goes on from where the entry ended it: the held die stays out of the roll and the rolls
// left are those of before.
TEST(Undo, TheTurnGoesOnAsIfTheEntryHadNotBeen) {
    TestTable t;
    PerBox<std::optional<int64_t>> boxes = allBut(Box::Chance);
    boxes[Box::Ones].reset();
    t.lay({2, 3, 4, 5, 5}, 2, boxes);
    t.game.toggleDie(2);
    t.game.scoreBox(Box::Chance);
    EXPECT_EQ(t.view.rollsLeft, 3);
    t.game.undo();
    EXPECT_EQ(t.view.rollsLeft, 1);
    t.roll({6, 6, 1, 6, 6});
    EXPECT_EQ(t.faces(), (std::array<int, DieCount>{6, 6, 4, 6, 6}));
    EXPECT_EQ(t.view.rollsLeft, 0);
    t.game.scoreBox(Box::Chance);
    EXPECT_EQ(t.view.boxes[Box::Chance], "28");
}

// The mark of a game in which something was taken back lasts until the next game.
TEST(Undo, AGameWithAnUndoIsMarkedUntilTheNextGame) {
    TestTable t;
    t.lay({2, 3, 4, 5, 5}, 1);
    t.game.scoreBox(Box::Chance);
    t.game.undo();
    t.game.scoreBox(Box::Chance);
    t.roll({1, 1, 1, 1, 2});
    EXPECT_TRUE(t.game.state().undoUsed);
    t.questions.answers = {Answer::No};
    t.game.reset();
    EXPECT_TRUE(t.game.state().undoUsed);
    t.questions.answers = {Answer::Yes};
    t.game.reset();
    EXPECT_FALSE(t.game.state().undoUsed);
}

}  // namespace
}  // namespace quibbix
