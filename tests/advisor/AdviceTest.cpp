#include <gtest/gtest.h>

#include <stdexcept>

#include "advisor/Advice.h"
#include "advisor/Solution.h"
#include "advisor/SolutionFile.h"

namespace quibbix::advisor {
namespace {

// The solution the build solved (solving it again takes long under the sanitizers).
const Solution& solution() {
    static const Solution solved = readOrSolve(QUIBBIX_BEST_PLAY_TABLE);
    return solved;
}

constexpr uint16_t AllButChance = TurnStart::AllButFive & ~(1U << rowOf(Box::Chance));

// Only box 12 is open: the one box to score is a zero, and a hold is worth the chance that the
// rolls left make five of a kind, times the first award.
TEST(Advice, WithOnlyTheFiveOfAKindBoxOpenAHoldIsWorthTheChanceOfTheAward) {
    const TurnStart start{TurnStart::AllButFive, 63, FiveOfAKindBox::Open};
    Advisor advisor(solution());

    const auto last = advisor.choicesAfterRoll(start, {2, 2, 2, 2, 5}, 0);
    ASSERT_EQ(last.size(), 1U);
    EXPECT_EQ(last[0].box, Box::FiveOfAKind);
    EXPECT_DOUBLE_EQ(last[0].expected, 0.0);

    const auto oneLeft = advisor.choicesAfterRoll(start, {2, 2, 2, 2, 5}, 1);
    EXPECT_FALSE(oneLeft.front().box);
    EXPECT_EQ(oneLeft.front().held, (std::array<bool, DieCount>{true, true, true, true, false}));
    EXPECT_NEAR(oneLeft.front().expected, 50.0 / 6, 1e-12);

    // Two rolls left: the fifth die matches at once, or it is rolled again (held with the four)
    // and matches then.
    const auto twoLeft = advisor.choicesAfterRoll(start, {2, 2, 2, 2, 5}, 2);
    EXPECT_NEAR(twoLeft.front().expected, 50.0 * 11 / 36, 1e-12);
}

// Only Chance open after the award: every later five of a kind adds 100 and comes back to the same
// card, so the value holds itself; with no rolls left Chance takes the pips and ends the game.
TEST(Advice, TheLastBoxTakesItsPointsAndEndsTheGame) {
    const TurnStart start{AllButChance, 40, FiveOfAKindBox::Awarded};
    Advisor advisor(solution());
    const auto choices = advisor.choicesAfterRoll(start, {6, 6, 5, 4, 1}, 0);
    ASSERT_EQ(choices.size(), 1U);
    EXPECT_EQ(choices[0].box, Box::Chance);
    EXPECT_DOUBLE_EQ(choices[0].expected, 22.0);
    // Before the first roll the turn is worth more than a chance alone: the award may come.
    EXPECT_GT(solution().expected(start), 5 * 3.5);
}

TEST(Advice, ChoicesComeBestFirstAndEachHoldOnce) {
    Advisor advisor(solution());
    const auto choices = advisor.choicesAfterRoll(TurnStart{}, {3, 3, 5, 6, 1}, 2);
    // 13 open boxes and the distinct holds of 3,3,5,6,1: 3 x 2 x 2 x 2 = 24.
    EXPECT_EQ(choices.size(), 13U + 24U);
    for (size_t i = 1; i < choices.size(); ++i) {
        EXPECT_GE(choices[i - 1].expected, choices[i].expected);
    }
    // Nothing is better than best play from the start of the game, on average over the rolls.
    EXPECT_LT(choices.back().expected, solution().newGame() + 50);
}

TEST(Advice, MomentsNoGameReachesAreRefused) {
    Advisor advisor(solution());
    const struct {
        const char* what;
        TurnStart start;
        std::array<int, DieCount> dice;
        int rollsLeft;
    } cases[] = {
        {"five of a kind", TurnStart{}, {4, 4, 4, 4, 4}, 1},
        {"a die of 7 pips", TurnStart{}, {1, 2, 3, 4, 7}, 1},
        {"three rolls left after a roll", TurnStart{}, {1, 2, 3, 4, 6}, 3},
        {"a full card",
         TurnStart{TurnStart::AllButFive, 63, FiveOfAKindBox::Zero},
         {1, 2, 3, 4, 6},
         0},
        {"an upper sum of 5 with only the twos filled",
         TurnStart{2, 5, FiveOfAKindBox::Open},
         {1, 2, 3, 4, 6},
         0},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        EXPECT_THROW(advisor.choicesAfterRoll(bad.start, bad.dice, bad.rollsLeft),
                     std::invalid_argument);
    }
}

}  // namespace
}  // namespace quibbix::advisor
