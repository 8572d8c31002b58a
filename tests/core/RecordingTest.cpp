// The game hands its result to the record once, the moment its card is full, and never before.
#include <gtest/gtest.h>

#include "tests/core/FakeView.h"

namespace quibbix {
namespace {

using testing::TestTable;

// Every box filled but `open`, the upper boxes earning the bonus.
GameState allBut(Box open) {
    GameState setup;
    const PerBox<std::optional<int64_t>> full{3, 6, 9, 12, 15, 18, 20, 0, 25, 30, 40, 22, 0};
    for (Box box : AllBoxes) {
        if (box != open) {
            setup.card.boxes[box] = full[box];
        }
    }
    setup.card.bonus = UpperBonus;
    return setup;
}

TEST(Recording, TheFullCardIsRecordedOnceWithEveryBox) {
    TestTable t;
    t.lay({6, 6, 6, 2, 1}, 2, allBut(Box::Chance));
    t.game.scoreBox(Box::Chance);  // 21
    ASSERT_EQ(t.records.kept.size(), 1u);
    const FinishedGame& game = t.records.kept[0];
    EXPECT_EQ(game.total, 3 + 6 + 9 + 12 + 15 + 18 + 35 + 20 + 0 + 25 + 30 + 40 + 21 + 0);
    EXPECT_EQ(std::to_string(game.total), t.view.total);  // what the card shows
    EXPECT_TRUE(game.bonus);
    EXPECT_EQ(game.boxes[Box::Chance], 21);
    EXPECT_EQ(game.boxes[Box::Sixes], 18);
    EXPECT_EQ(game.fiveOfAKindAwards, 0);
    EXPECT_FALSE(game.undoUsed);
    EXPECT_FALSE(game.hintShown);

    // Neither a refused click nor a refused roll on the full card records it again; Reset clears
    // it and records nothing.
    t.game.scoreBox(Box::Chance);
    t.game.roll();
    t.questions.answers = {Answer::Yes};
    t.game.reset();
    EXPECT_EQ(t.records.kept.size(), 1u);
}

TEST(Recording, AnUnfinishedGameIsNeverRecorded) {
    TestTable t;
    GameState setup = allBut(Box::Chance);
    setup.card.boxes[Box::Ones].reset();
    t.lay({6, 6, 6, 2, 1}, 2, setup);
    t.game.scoreBox(Box::Chance);
    t.questions.answers = {Answer::Yes};
    t.game.reset();  // the unfinished card is given up
    EXPECT_TRUE(t.records.kept.empty());
}

// The award of a roll can fill the last box by itself, without a click.
TEST(Recording, AFiveOfAKindThatFillsTheCardIsRecorded) {
    TestTable t;
    GameState setup = allBut(Box::FiveOfAKind);
    setup.card.boxes[Box::Chance] = 22;
    t.game.start(setup);
    t.roll({4, 4, 4, 4, 4});
    ASSERT_EQ(t.records.kept.size(), 1u);
    EXPECT_EQ(t.records.kept[0].fiveOfAKindAwards, 1);
    EXPECT_EQ(t.records.kept[0].boxes[Box::FiveOfAKind], 50);
}

TEST(Recording, TheAwardsAreCountedFromTheBox) {
    const struct {
        int64_t box;
        int64_t awards;
    } cases[] = {{0, 0}, {50, 1}, {250, 3}};
    for (const auto& c : cases) {
        TestTable t;
        GameState setup = allBut(Box::Chance);
        setup.card.boxes[Box::FiveOfAKind] = c.box;
        t.lay({6, 6, 6, 2, 1}, 2, setup);
        t.game.scoreBox(Box::Chance);
        ASSERT_EQ(t.records.kept.size(), 1u);
        EXPECT_EQ(t.records.kept[0].fiveOfAKindAwards, c.awards) << "box " << c.box;
    }
}

// A game whose card is full is over and recorded: its last entry is no longer taken back, so the
// record stays the game's result. An undo before that is recorded with the game.
TEST(Recording, AnUndoIsRecordedAndTheFullCardIsNotUndone) {
    TestTable t;
    GameState setup = allBut(Box::Chance);
    setup.card.boxes[Box::Ones].reset();
    t.lay({6, 6, 6, 2, 1}, 2, setup);
    t.game.scoreBox(Box::Ones);  // a misclick, taken back
    t.game.undo();
    t.game.scoreBox(Box::Chance);
    t.roll({1, 1, 2, 3, 4});
    t.game.scoreBox(Box::Ones);
    ASSERT_EQ(t.records.kept.size(), 1u);
    EXPECT_TRUE(t.records.kept[0].undoUsed);
    EXPECT_FALSE(t.game.canUndo());
    t.game.undo();
    EXPECT_EQ(t.view.boxes[Box::Ones], "2");
    EXPECT_TRUE(t.view.cardFull);
    EXPECT_EQ(t.records.kept.size(), 1u);
}

// Each game of a session is recorded on its own, the second after a Reset of the first.
TEST(Recording, EachNewGameIsRecordedWhenItsCardIsFull) {
    TestTable t;
    for (int game = 1; game <= 2; ++game) {
        t.lay({6, 6, 6, 2, 1}, 2, allBut(Box::Chance));
        t.game.scoreBox(Box::Chance);
        EXPECT_EQ(t.records.kept.size(), static_cast<size_t>(game));
        t.questions.answers = {Answer::Yes};
        t.game.reset();
    }
}

}  // namespace
}  // namespace quibbix
