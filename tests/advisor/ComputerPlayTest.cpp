#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "advisor/ComputerPlay.h"

namespace quibbix::advisor {
namespace {

// Choices as the advisor gives them, best first: each scores in a box of its own, `expected`
// points still to come.
std::vector<Choice> choicesWorth(const std::vector<double>& expected) {
    std::vector<Choice> choices;
    for (size_t i = 0; i < expected.size(); ++i) {
        Choice choice;
        choice.box = static_cast<Box>(i);
        choice.expected = expected[i];
        choices.push_back(choice);
    }
    return choices;
}

// How often, out of `draws`, a level takes each choice.
std::map<int, int> takenAt(ComputerLevel level, const std::vector<Choice>& choices, int draws) {
    ComputerChooser player(level, 20261213);
    std::map<int, int> taken;
    for (int i = 0; i < draws; ++i) {
        ++taken[static_cast<int>(&player.choose(choices) - choices.data())];
    }
    return taken;
}

TEST(ComputerChooser, PerfectPlayAlwaysTakesTheBest) {
    const auto choices = choicesWorth({200.0, 199.999, 150.0});
    EXPECT_EQ(takenAt(ComputerLevel::Perfect, choices, 1000), (std::map<int, int>{{0, 1000}}));
}

// A lower level errs where little is at stake: two choices a hundredth of a point apart are taken
// about as often; one that loses thirty points is never taken, at any level.
TEST(ComputerChooser, ErrsWhereLittleIsAtStakeNeverWhereMuchIs) {
    const auto choices = choicesWorth({230.0, 229.99, 200.0});
    for (ComputerLevel level :
         {ComputerLevel::Beginner, ComputerLevel::Casual, ComputerLevel::Strong}) {
        const auto taken = takenAt(level, choices, 10000);
        EXPECT_NEAR(taken.at(0), 5000, 300) << nameOf(level);
        EXPECT_NEAR(taken.at(1), 5000, 300) << nameOf(level);
        EXPECT_FALSE(taken.contains(2)) << nameOf(level);
    }
}

// A choice that loses two points is taken the more often the weaker the level, and always less
// often than the best.
TEST(ComputerChooser, TheWeakerTheLevelTheMoreOftenItErrs) {
    const auto choices = choicesWorth({240.0, 238.0});
    int before = 10000;
    for (ComputerLevel level : ComputerLevels) {
        const auto taken = takenAt(level, choices, 10000);
        const int errors = taken.contains(1) ? taken.at(1) : 0;
        EXPECT_LT(errors, before) << nameOf(level);
        EXPECT_LT(errors, taken.at(0)) << nameOf(level);
        before = errors;
    }
    EXPECT_EQ(before, 0) << "perfect play never errs";
}

TEST(ComputerChooser, TheSameSeedMakesTheSameChoices) {
    const auto choices = choicesWorth({230.0, 229.5, 229.0, 228.0});
    ComputerChooser one(ComputerLevel::Beginner, 7);
    ComputerChooser other(ComputerLevel::Beginner, 7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(&one.choose(choices), &other.choose(choices));
    }
}

TEST(ComputerChooser, NoChoiceIsRefused) {
    ComputerChooser player(ComputerLevel::Casual, 1);
    EXPECT_THROW(player.choose({}), std::invalid_argument);
}

TEST(ComputerLevel, NamesReadBack) {
    for (ComputerLevel level : ComputerLevels) {
        EXPECT_EQ(computerLevelNamed(nameOf(level)), level);
    }
    EXPECT_EQ(computerLevelNamed("Strong"), std::nullopt);
    EXPECT_EQ(computerLevelNamed(""), std::nullopt);
}

}  // namespace
}  // namespace quibbix::advisor
