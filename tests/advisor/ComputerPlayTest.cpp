#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "advisor/ComputerPlay.h"
#include "advisor/Hint.h"
#include "advisor/SolutionFile.h"
#include "game/Game.h"
#include "ports/SeededRandom.h"
#include "tests/core/FakeView.h"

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

const Solution& solution() {
    static const Solution solved = readOrSolve(QUIBBIX_BEST_PLAY_TABLE);
    return solved;
}

// The faces of the dice `held` marks, in order.
std::vector<int> keptFaces(const std::array<int, DieCount>& faces,
                           const std::array<bool, DieCount>& held) {
    std::vector<int> kept;
    for (size_t die = 0; die < faces.size(); ++die) {
        if (held[die]) {
            kept.push_back(faces[die]);
        }
    }
    std::ranges::sort(kept);
    return kept;
}

// A turn as a person plays it: the roll, one click for each die to keep or put back, left to
// right, then the next roll; at perfect play, the dice the hint keeps, and the box it scores in.
TEST(ComputerPlayer, PlaysAPerfectTurnAsTheHintAdvisesAClickAtATime) {
    Advisor advisor(solution());
    Advisor hints(solution());
    ComputerPlayer player(advisor, ComputerLevel::Perfect, 1);
    GameState game;
    EXPECT_EQ(player.nextMove(game), ComputerMove{.kind = ComputerMove::Kind::Roll});

    // A six held that best play puts back.
    game = testing::landed({2, 3, 3, 5, 6}, 1, {false, false, false, false, true}, {});
    const std::optional<Hint> hint = hintAt(hints, solution(), Moment::of(game));
    ASSERT_TRUE(hint);
    ASSERT_EQ(hint->kind, Hint::Kind::Hold);
    std::vector<int> clicked;
    while (true) {
        const ComputerMove move = player.nextMove(game);
        if (move.kind == ComputerMove::Kind::Roll) {
            break;
        }
        ASSERT_EQ(move.kind, ComputerMove::Kind::ToggleDie);
        ASSERT_TRUE(clicked.empty() || move.die > clicked.back()) << "left to right, once each";
        clicked.push_back(move.die);
        std::optional<int>& slot = game.dice[static_cast<size_t>(move.die)].holderSlot;
        slot = slot ? std::nullopt : std::optional<int>(move.die);
    }
    EXPECT_EQ(keptFaces(game.faces(), game.held()), keptFaces(game.faces(), hint->held));

    game = testing::landed({2, 3, 4, 5, 6}, 3, {}, {});
    const std::optional<Hint> last = hintAt(hints, solution(), Moment::of(game));
    ASSERT_TRUE(last);
    ASSERT_EQ(last->kind, Hint::Kind::Score);
    EXPECT_EQ(player.nextMove(game),
              (ComputerMove{.kind = ComputerMove::Kind::Score, .box = last->box}));
}

// The same dice after as many rolls on another card call for a choice of their own.
TEST(ComputerPlayer, ChoosesAnewForAnotherCard) {
    Advisor advisor(solution());
    ComputerPlayer player(advisor, ComputerLevel::Perfect, 1);
    GameState open = testing::landed({2, 3, 4, 5, 6}, 3, {}, {});
    GameState straightTaken = open;
    straightTaken.card.boxes[Box::LargeStraight] = 40;
    straightTaken.card.total = 40;
    EXPECT_EQ(player.nextMove(open),
              (ComputerMove{.kind = ComputerMove::Kind::Score, .box = Box::LargeStraight}));
    EXPECT_NE(player.nextMove(straightTaken).box, Box::LargeStraight);
}

TEST(ComputerPlayer, HasNoMoveOnAFullCard) {
    Advisor advisor(solution());
    ComputerPlayer player(advisor, ComputerLevel::Casual, 1);
    GameState game;
    game.card.boxes.fill(0);
    EXPECT_THROW(player.nextMove(game), std::invalid_argument);
}

// Computers alone play a whole game through the board's rules, each move its own, to the end:
// every card full, and nobody was asked anything.
TEST(ComputerPlayer, ComputersAlonePlayAWholeGame) {
    testing::FakeView view;
    SeededRandom dice(7);
    testing::ScriptedQuestions questions;
    testing::CueRecorder cues;
    testing::KeptGames records;
    Game game(view, testing::BoardTable, Services{dice, questions, cues, records});
    game.start({Player{.name = {}, .computer = ComputerLevel::Beginner},
                Player{.name = {}, .computer = ComputerLevel::Perfect}});
    Advisor advisor(solution());
    std::vector<ComputerPlayer> players;
    players.emplace_back(advisor, ComputerLevel::Beginner, 1);
    players.emplace_back(advisor, ComputerLevel::Perfect, 2);
    int moves = 0;
    while (!game.over() && moves < 10000) {
        make(game, players[static_cast<size_t>(game.turn())].nextMove(game.state()),
             Hand::Computer);
        ++moves;
    }
    EXPECT_TRUE(game.over()) << moves << " moves";
    for (const GameState& state : game.match().states) {
        EXPECT_TRUE(state.card.full());
    }
    EXPECT_TRUE(questions.asked.empty());
}

}  // namespace
}  // namespace quibbix::advisor
