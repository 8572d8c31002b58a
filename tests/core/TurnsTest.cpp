// A game of several players at one board: whole turns in order, each on a card of their own, the
// computer's turns its own, undo across a change of turn, and the end of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "FakeView.h"

namespace quibbix {
namespace {

using testing::TestTable;

Player person(std::string name) {
    return {.name = std::move(name), .computer = std::nullopt};
}
Player computer(ComputerLevel level = ComputerLevel::Strong) {
    return {.name = {}, .computer = level};
}

// Every box filled with 1 point but `open`.
CardState allBut(Box open) {
    CardState card;
    for (Box box : AllBoxes) {
        if (box != open) {
            card.boxes[box] = 1;
        }
    }
    card.total = 12;
    return card;
}

// Scripts the next roll and makes it with `hand`.
void rollAs(TestTable& t, Hand hand, std::array<int, DieCount> faces) {
    t.scriptRoll(faces);
    t.game.roll(hand);
}

TEST(Turns, PlayersTakeWholeTurnsInOrderEachOnTheirOwnCard) {
    TestTable t;
    t.game.start({person("Ann"), person("Ben"), computer()});
    EXPECT_EQ(t.game.turn(), 0);
    t.roll({2, 3, 4, 5, 5});
    t.roll({2, 3, 4, 5, 6});  // a second roll stays with Ann
    EXPECT_EQ(t.game.turn(), 0);
    t.game.scoreBox(Box::LargeStraight);
    EXPECT_EQ(t.game.turn(), 1) << "an entry ends Ann's turn";
    EXPECT_EQ(t.view.boxes[Box::LargeStraight], "") << "the board shows Ben's empty card";
    EXPECT_EQ(t.view.total, "");
    EXPECT_TRUE(t.diceAtStart());
    EXPECT_EQ(t.view.rollsLeft, 3);

    t.roll({1, 1, 2, 3, 4});
    t.game.scoreBox(Box::Ones);
    EXPECT_EQ(t.game.turn(), 2);
    rollAs(t, Hand::Computer, {6, 6, 6, 2, 2});
    t.game.scoreBox(Box::FullHouse, Hand::Computer);
    EXPECT_EQ(t.game.turn(), 0) << "after the last player, the first again";
    EXPECT_EQ(t.view.boxes[Box::LargeStraight], "40") << "Ann's card is back on the board";

    const MatchState match = t.game.match();
    ASSERT_EQ(match.states.size(), 3u);
    EXPECT_EQ(match.states[0].card.total, 40);
    EXPECT_EQ(match.states[1].card.boxes[Box::Ones], 2);
    EXPECT_EQ(match.states[2].card.boxes[Box::FullHouse], 25);
    EXPECT_EQ(t.game.state().card, match.states[0].card);
}

// A person's clicks do nothing while the computer plays, and the computer's moves nothing at a
// person's turn.
TEST(Turns, EachHandMovesOnlyAtItsOwnTurn) {
    TestTable t;
    t.game.start({computer(), person("Ann")});
    ASSERT_TRUE(t.game.computerToPlay());
    t.cues.played.clear();
    t.game.roll();
    t.game.toggleDie(0);
    t.game.scoreBox(Box::Chance);
    EXPECT_EQ(t.game.state().rollsTaken, 0) << "a person's click on Roll is refused";
    EXPECT_TRUE(t.cues.played.empty());
    EXPECT_EQ(t.pointerOverRoll(), RollPointer::NoEntry);

    rollAs(t, Hand::Computer, {1, 2, 3, 3, 6});
    t.game.toggleDie(2);
    EXPECT_FALSE(t.game.state().held()[2]) << "a person's click on a die is refused";
    t.game.toggleDie(2, Hand::Computer);
    EXPECT_TRUE(t.game.state().held()[2]);
    t.game.scoreBox(Box::Chance);
    EXPECT_EQ(t.game.turn(), 0) << "a person's click on a box is refused";
    t.game.scoreBox(Box::Chance, Hand::Computer);
    EXPECT_EQ(t.game.turn(), 1);

    ASSERT_FALSE(t.game.computerToPlay());
    t.scriptRoll({2, 2, 3, 3, 3});
    t.game.roll(Hand::Computer);
    EXPECT_EQ(t.game.state().rollsTaken, 0) << "the computer does not roll for Ann";
    t.game.roll();
    EXPECT_EQ(t.game.state().rollsTaken, 1);
}

// The computer chose its zero: nobody is asked. A person still is.
TEST(Turns, OnlyAPersonIsAskedBeforeAZero) {
    TestTable t;
    t.game.start({computer(), person("Ann")});
    rollAs(t, Hand::Computer, {1, 2, 3, 3, 6});
    t.game.scoreBox(Box::FiveOfAKind, Hand::Computer);
    EXPECT_TRUE(t.questions.asked.empty());
    EXPECT_EQ(t.game.match().states[0].card.boxes[Box::FiveOfAKind], 0);

    t.roll({1, 2, 3, 3, 6});
    t.questions.answers = {Answer::Yes};
    t.game.scoreBox(Box::FiveOfAKind);
    EXPECT_EQ(t.questions.asked.size(), 1u);
}

TEST(Turns, AFiveOfAKindEndsTheTurnAndPassesIt) {
    TestTable t;
    t.game.start({person("Ann"), person("Ben")});
    t.roll({4, 4, 4, 4, 4});
    EXPECT_EQ(t.game.turn(), 1);
    EXPECT_EQ(t.game.match().states[0].card.boxes[Box::FiveOfAKind], 50);
    EXPECT_EQ(t.view.boxes[Box::FiveOfAKind], "") << "Ben's card shows";
}

// The person who scored may take it back until the next roll: the turn is theirs again, and the
// next player's turn, not begun, as it was. Never a computer's entry, never once the next player
// rolled.
TEST(Turns, UndoTakesThePersonsEntryBackAcrossTheChangeOfTurn) {
    TestTable t;
    t.game.start({person("Ann"), computer(), person("Ben")});
    t.roll({2, 3, 4, 5, 5});
    t.game.toggleDie(4);
    const GameState beforeEntry = t.game.state();
    t.game.scoreBox(Box::SmallStraight);
    ASSERT_EQ(t.game.turn(), 1);
    ASSERT_TRUE(t.game.canUndo());
    t.game.undo();
    EXPECT_EQ(t.game.turn(), 0);
    GameState expected = beforeEntry;
    expected.undoUsed = true;
    EXPECT_EQ(t.game.state(), expected);
    EXPECT_EQ(t.view.boxes[Box::SmallStraight], "");
    EXPECT_TRUE(t.view.isHeld(4));

    t.game.scoreBox(Box::SmallStraight);
    rollAs(t, Hand::Computer, {1, 1, 2, 2, 3});
    EXPECT_FALSE(t.game.canUndo()) << "the next player rolled";
    t.game.scoreBox(Box::Ones, Hand::Computer);
    EXPECT_FALSE(t.game.canUndo()) << "a computer's entry is never taken back";
    t.game.undo();
    EXPECT_EQ(t.game.turn(), 2);
    EXPECT_EQ(t.game.match().states[1].card.boxes[Box::Ones], 2);
    EXPECT_FALSE(t.game.match().states[1].undoUsed);
    EXPECT_FALSE(t.game.match().states[2].undoUsed);
}

// A player whose card is full is passed over; the game is over once every card is, and no entry
// is taken back then. Every player's game goes to the record in one hand-off, with their place.
TEST(Turns, AFullCardIsPassedOverAndTheGameEndsWithTheLastOne) {
    TestTable t;
    MatchState match{.players = {person("Ann"), person("Ben"), person("Cy")},
                     .states = {{.card = allBut(Box::Chance)},
                                {.card = allBut(Box::Chance)},
                                {.card = allBut(Box::Chance)}},
                     .turn = 0};
    match.states[1].card.boxes[Box::Twos] = std::nullopt;
    t.game.start(match);
    t.roll({1, 2, 3, 4, 6});
    t.game.scoreBox(Box::Chance);
    EXPECT_EQ(t.game.turn(), 1);
    t.roll({1, 2, 2, 4, 6});
    t.game.scoreBox(Box::Twos);
    EXPECT_EQ(t.game.turn(), 2);
    EXPECT_FALSE(t.game.over());
    t.roll({1, 2, 3, 4, 6});
    t.game.scoreBox(Box::Chance);
    EXPECT_EQ(t.game.turn(), 1) << "Ann's card is full: Ben's turn";
    t.roll({1, 2, 3, 4, 6});
    t.game.scoreBox(Box::Chance);
    EXPECT_TRUE(t.game.over());
    EXPECT_FALSE(t.game.canUndo());
    t.game.roll();
    EXPECT_EQ(t.game.state().rollsTaken, 0) << "no roll once the game is over";
    EXPECT_EQ(t.records.handOffs, 1);
    ASSERT_EQ(t.records.kept.size(), 3u);
    const std::vector<Standing> standings = t.game.standings();
    for (size_t seat = 0; seat < 3; ++seat) {
        const FinishedGame& kept = t.records.kept[seat];
        EXPECT_EQ(kept.name, t.game.players()[seat].name);
        EXPECT_EQ(kept.players, 3);
        EXPECT_EQ(kept.total, t.game.match().states[seat].card.total.value_or(0));
        const auto standing =
            std::ranges::find(standings, static_cast<int>(seat), &Standing::player);
        EXPECT_EQ(kept.place, standing->place) << "seat " << seat;
    }
}

TEST(Turns, ResetAndANewGameKeepThePlayersAndStartWithTheFirst) {
    TestTable t;
    const std::vector<Player> players{person("Ann"), computer(ComputerLevel::Casual)};
    t.game.start(players);
    t.roll({2, 3, 4, 5, 6});
    t.game.scoreBox(Box::LargeStraight);
    t.questions.answers = {Answer::Yes};
    t.game.reset();
    EXPECT_EQ(t.game.players(), players);
    EXPECT_EQ(t.game.turn(), 0);
    for (const GameState& state : t.game.match().states) {
        EXPECT_EQ(state.card, CardState{});
    }
    t.roll({2, 3, 4, 5, 6});
    t.game.scoreBox(Box::LargeStraight);
    t.game.start();
    EXPECT_EQ(t.game.players(), players);
    EXPECT_EQ(t.game.turn(), 0);
    EXPECT_EQ(t.game.state().card, CardState{});
}

TEST(Turns, AMatchNoGameReachesIsRefused) {
    TestTable t;
    const MatchState refused[] = {
        {.players = {}, .states = {}, .turn = 0},
        {.players = std::vector<Player>(7, Player{}),
         .states = std::vector<GameState>(7),
         .turn = 0},
        {.players = {person("Ann"), person("Ben")}, .states = {GameState{}}, .turn = 0},
        {.players = {person("Ann")}, .states = {GameState{}}, .turn = 1},
        {.players = {person("Ann")}, .states = {GameState{}}, .turn = -1},
    };
    for (const MatchState& match : refused) {
        EXPECT_THROW(t.game.start(match), std::invalid_argument);
    }
}

// Another player's card can be looked at during the game: the board shows it with no points on
// offer, a computer's moves leave it there, and a person's own move, a click on a box of it or the
// change of turn brings back the card of the player whose turn it is. The board tells the players
// whose card it shows.
TEST(Turns, AnotherPlayersCardIsShownUntilThePersonMovesOrTheTurnPasses) {
    TestTable t;
    t.game.start({person("Ann"), computer(), person("Ben")});
    t.roll({2, 3, 4, 5, 6});
    t.game.scoreBox(Box::LargeStraight);  // Ann's 40; the computer's turn
    rollAs(t, Hand::Computer, {1, 1, 1, 2, 2});
    t.game.lookAt(0);
    EXPECT_EQ(t.view.boxes[Box::LargeStraight], "40") << "Ann's card on the board";
    EXPECT_EQ(t.view.pointsOnOffer[Box::FullHouse], std::nullopt) << "nothing to take on it";
    EXPECT_EQ(t.view.players.cardShown, 0);
    EXPECT_EQ(t.view.players.turn, 1);
    t.game.toggleDie(0, Hand::Computer);
    EXPECT_EQ(t.view.boxes[Box::LargeStraight], "40") << "the computer's move leaves it there";
    t.game.scoreBox(Box::FullHouse, Hand::Computer);
    EXPECT_EQ(t.game.turn(), 2);
    EXPECT_EQ(t.game.cardShown(), 2) << "the turn passed: Ben's own card";
    EXPECT_EQ(t.view.boxes[Box::LargeStraight], "");

    struct Case {
        const char* move;
        std::function<void(TestTable&)> make;
    };
    const Case cases[] = {
        {"a roll",
         [](TestTable& table) {
             table.roll({3, 3, 3, 4, 4});
         }},
        {"a click on a box of the card shown",
         [](TestTable& table) { table.game.scoreBox(Box::Chance); }},
        {"looking at the turn's player's card", [](TestTable& table) { table.game.lookAt(2); }},
    };
    for (const Case& c : cases) {
        t.game.lookAt(1);
        ASSERT_EQ(t.game.cardShown(), 1);
        EXPECT_EQ(t.view.boxes[Box::FullHouse], "25") << c.move;
        c.make(t);
        EXPECT_EQ(t.game.cardShown(), 2) << c.move;
        EXPECT_EQ(t.view.boxes[Box::FullHouse], "") << c.move << ": Ben's card again";
        EXPECT_EQ(t.game.match().states[2].card.boxes[Box::Chance], std::nullopt)
            << c.move << ": nothing entered on a card looked at";
    }
    EXPECT_EQ(t.game.turn(), 2);
}

// What a person did is kept for the review, a computer opponent's moves are not.
TEST(Turns, OnlyThePersonsMovesAreToldToTheReview) {
    struct Told : TurnObserver {
        std::vector<std::string> calls;
        void newGame() override { calls.push_back("new game"); }
        void rolled(const GameState&) override { calls.push_back("rolled"); }
        void scored(Box, int) override { calls.push_back("scored"); }
        void entryTakenBack() override { calls.push_back("taken back"); }
        void fiveOfAKindAwarded() override { calls.push_back("award"); }
    } told;
    TestTable t;
    t.game.observe(told);
    t.game.start({person("Ann"), computer()});
    t.roll({2, 3, 4, 5, 6});
    t.game.scoreBox(Box::LargeStraight);
    rollAs(t, Hand::Computer, {6, 6, 6, 6, 6});  // an award, which ends the computer's turn
    rollAs(t, Hand::Computer, {1, 1, 1, 2, 2});  // refused: Ann's turn now
    t.roll({1, 1, 1, 2, 2});
    t.game.scoreBox(Box::FullHouse);
    EXPECT_EQ(told.calls,
              (std::vector<std::string>{"new game", "rolled", "scored", "rolled", "scored"}));
}

}  // namespace
}  // namespace quibbix
