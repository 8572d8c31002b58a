/*
 * Checks the texts spoken for the board. The pure wording functions in spoken cover the roll
 * button, a die, a box, the bonus, the total and a finished game's place. spoken::news words a
 * move from the board before and after it. BoardNews collects what a real Game tells it between
 * moveBegins and moveEnded, and can hold a full card's news until its place is known. A global
 * environment creates the application and English plurals before any test runs.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/core/FakeView.h"
#include "window/BoardNews.h"
#include "window/EnglishPlurals.h"
#include "window/Spoken.h"

namespace quibbix {
namespace {

// English's plural forms ("1 roll left") come from its catalogue, in the program as here.
class EnglishPluralsInstalled : public ::testing::Environment {
  public:
    // The application is created before the plurals, and TearDown resets them in reverse order, so
    // the plurals are destroyed while the application still exists.
    void SetUp() override {
        application_ = std::make_unique<QCoreApplication>(argc_, argv_.data());
        plurals_ = std::make_unique<EnglishPlurals>();
    }
    void TearDown() override {
        plurals_.reset();
        application_.reset();
    }

  private:
    // argv_ points into name_, so name_ must be declared, and thus built, before argv_. Qt needs
    // argc and argv to stay valid while the application lives, so both are members outliving
    // application_.
    int argc_ = 1;
    std::string name_ = "core_tests";
    std::array<char*, 2> argv_{name_.data(), nullptr};
    std::unique_ptr<QCoreApplication> application_;
    std::unique_ptr<EnglishPlurals> plurals_;
};

// Registering at static initialisation puts the environment in place before the tests run;
// googletest takes ownership of the object.
[[maybe_unused]] const auto* const englishPlurals =
    ::testing::AddGlobalTestEnvironment(new EnglishPluralsInstalled);

// Texts assigned as strings, not as character arrays: GCC 12 at -O3 warns falsely (-Wrestrict)
// on an array assigned to a string inside a lambda.
using namespace std::string_literals;

TEST(Spoken, RollTellsTheRollsLeftOrAFullCard) {
    struct Case {
        int rollsLeft;
        bool cardFull;
        const char* said;
    };
    // One roll left takes the singular, zero is worded "no rolls left", and a full card overrides
    // the count.
    const Case cases[] = {
        {3, false, "Roll, 3 rolls left"}, {2, false, "Roll, 2 rolls left"},
        {1, false, "Roll, 1 roll left"},  {0, false, "Roll, no rolls left"},
        {0, true, "Roll, card full"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spoken::roll(c.rollsLeft, c.cardFull), c.said);
    }
}

TEST(Spoken, DiceAreNumberedLikeTheirKeysWithFaceAndPlace) {
    // The first argument is a 0-based index spoken one higher, so index 0 is "Die 1"; true means
    // held.
    EXPECT_EQ(spoken::die(0, 1, false), "Die 1, one, on the table");
    EXPECT_EQ(spoken::die(2, 5, true), "Die 3, five, held");
    EXPECT_EQ(spoken::die(4, 6, true), "Die 5, six, held");
}

TEST(Spoken, BoxesTellTheirCaptionAndScoreOrOpen) {
    struct Case {
        Box box;
        std::optional<int64_t> points;
        const char* said;
    };
    // The INT64_MAX case checks that the largest possible score is spoken in full digits.
    const Case cases[] = {
        {Box::Ones, std::nullopt, "Ones, open"},
        {Box::Threes, 9, "Threes, 9"},
        {Box::Sixes, 0, "Sixes, 0"},
        {Box::ThreeOfAKind, std::nullopt, "Three of a kind, open"},
        {Box::FullHouse, 25, "Full house, 25"},
        {Box::Chance, std::nullopt, "Chance, open"},
        {Box::FiveOfAKind, 150, "Quibbix!!, 150"},
        {Box::FiveOfAKind, INT64_MAX, "Quibbix!!, 9223372036854775807"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spoken::box(c.box, c.points), c.said);
    }
    EXPECT_EQ(spoken::bonus(std::nullopt), "Bonus, none");
    EXPECT_EQ(spoken::bonus(35), "Bonus, 35");
    EXPECT_EQ(spoken::total(std::nullopt), "Total, none");
    EXPECT_EQ(spoken::total(0), "Total, 0");
}

TEST(Spoken, AnOpenBoxTellsWhatItWouldScoreWithTheDiceOnTheTable) {
    // The third argument is what the open box would score now. It is spoken only for an open box:
    // zero is still said, nullopt adds nothing, and a scored box ignores it.
    EXPECT_EQ(spoken::box(Box::FullHouse, std::nullopt, 25),
              "Full house, open, 25 with these dice");
    EXPECT_EQ(spoken::box(Box::FiveOfAKind, std::nullopt, 0), "Quibbix!!, open, 0 with these dice");
    EXPECT_EQ(spoken::box(Box::FullHouse, std::nullopt, std::nullopt), "Full house, open");
    EXPECT_EQ(spoken::box(Box::FullHouse, 25, std::nullopt), "Full house, 25");
}

// A board in the middle of a game: 3 4 5 6 6 after the first roll, Chance and Sixes filled.
spoken::Board midGame() {
    // Total 38 = 18 + 20. Each news case starts from this board as "before".
    spoken::Board board;
    board.faces = {3, 4, 5, 6, 6};
    board.card.boxes[Box::Sixes] = 18;
    board.card.boxes[Box::Chance] = 20;
    board.card.total = 38;
    board.rollsLeft = 2;
    return board;
}

TEST(Spoken, EachMoveTellsWhatItChanged) {
    using spoken::Move;
    struct Case {
        const char* what;
        Move move;
        std::function<void(spoken::Board&)> change;  // from the board before to the board after
        const char* said;
    };
    const Case cases[] = {
        {"a roll", Move::Roll,
         [](spoken::Board& b) {
             // Faces change and rollsLeft drops from 2 to 1. The next case changes only rollsLeft
             // to 0 and still speaks the unchanged faces, while a case changing nothing is worded
             // as a refused roll.
             b.faces = {1, 4, 5, 6, 2};
             b.rollsLeft = 1;
         },
         "Rolled one, four, five, six, two. 1 roll left."},
        {"the third roll", Move::Roll, [](spoken::Board& b) { b.rollsLeft = 0; },
         "Rolled three, four, five, six, six. No rolls left."},
        {"a roll refused", Move::Roll, [](spoken::Board&) {}, "No rolls left."},
        {"a roll on a full card", Move::Roll, [](spoken::Board& b) { b.cardFull = true; },
         "The card is full."},
        {"five of a kind", Move::Roll,
         [](spoken::Board& b) {
             // Total 88 = 38 + 50, and rollsLeft back at 3 starts a new turn; after the faces, the
             // news adds the award, the box and the total.
             b.faces = {6, 6, 6, 6, 6};
             b.banner = true;
             b.card.boxes[Box::FiveOfAKind] = 50;
             b.card.total = 88;
             b.rollsLeft = 3;
         },
         "Rolled six, six, six, six, six. Quibbix!! Five of a kind scored. Quibbix!!, 50. "
         "Total, 88."},
        {"a hold", Move::Hold, [](spoken::Board& b) { b.held[1] = true; }, "Die 2, four, held."},
        {"a hold refused", Move::Hold, [](spoken::Board&) {}, ""},
        {"a score", Move::Score,
         [](spoken::Board& b) {
             // Total 78 = 38 + 40; the rolls left returning to 3 are not spoken after a score.
             b.card.boxes[Box::LargeStraight] = 40;
             b.card.total = 78;
             b.rollsLeft = 3;
         },
         "Large straight, 40. Total, 78."},
        {"a score with the bonus", Move::Score,
         [](spoken::Board& b) {
             // Total 118 = 38 + 45 + 35, and the bonus is spoken between the box and the total.
             b.card.boxes[Box::Fives] = 45;
             b.card.bonus = 35;
             b.card.total = 118;
         },
         "Fives, 45. Bonus, 35. Total, 118."},
        {"a zero that leaves the total", Move::Score,
         [](spoken::Board& b) { b.card.boxes[Box::Ones] = 0; }, "Ones, 0."},
        {"the last score", Move::Score,
         [](spoken::Board& b) {
             // A zero leaves the total at 38, so no total is spoken, as with Ones; the full card
             // adds its own sentence.
             b.card.boxes[Box::FourOfAKind] = 0;
             b.cardFull = true;
             b.rollsLeft = 0;
         },
         "Four of a kind, 0. The card is full."},
        {"a zero taken back", Move::Score, [](spoken::Board&) {}, ""},
        {"a reset", Move::Reset,
         [](spoken::Board& b) {
             // The reset clears the card; its news is the same fixed sentence whatever the dice
             // show.
             b = spoken::Board{};
             b.faces = {3, 4, 5, 6, 6};
             b.rollsLeft = 3;
         },
         "New game, the card is clear."},
        {"a reset answered No", Move::Reset, [](spoken::Board&) {}, ""},
        {"an undo", Move::Undo,
         [](spoken::Board& b) {
             // Total 18 = 38 − 20. An undo also repeats the rolls left, 2, though they did not
             // change.
             b.card.boxes[Box::Chance].reset();
             b.card.total = 18;
         },
         "Undone: Chance open again. Total, 18. 2 rolls left."},
        {"an undo of the bonus and the first entry", Move::Undo,
         [](spoken::Board& b) {
             // Clearing both boxes gives one "Undone:" sentence per reopened box, Sixes before
             // Chance, and the cleared total is spoken as "none".
             b.card.boxes = {};
             b.card.bonus.reset();
             b.card.total.reset();
         },
         "Undone: Sixes open again. Undone: Chance open again. Total, none. 2 rolls left."},
        {"an undo with nothing to take back", Move::Undo, [](spoken::Board&) {},
         "Nothing to undo."},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy, so no case's change leaks into the next.
        const spoken::Board before = midGame();
        spoken::Board after = before;
        c.change(after);
        EXPECT_EQ(spoken::news(c.move, before, after), c.said) << c.what;
    }

    spoken::Board held = midGame();
    // The reverse hold: die 2 held before and not after is spoken as put back on the table.
    held.held[1] = true;
    EXPECT_EQ(spoken::news(Move::Hold, held, midGame()), "Die 2, four, on the table.");
}

// The news is worded from what the game told the board, not from what any widget shows: a game
// told to BoardNews alone.
TEST(BoardNews, EachMoveIsWordedFromWhatTheGameToldTheBoard) {
    using spoken::Move;
    BoardNews news;
    testing::ScriptedRandom random;
    testing::ScriptedQuestions questions;
    testing::CueRecorder cues;
    testing::KeptGames records;
    // A real Game with scripted services; BoardNews is the only view it tells.
    Game game(news, testing::BoardTable, Services{random, questions, cues, records});
    game.start();
    const auto move = [&news](Move kind, const std::function<void()>& action) {
        news.moveBegins(kind);
        action();
        return news.moveEnded();
    };
    // Draws are queued in the order the expected roll uses them: a place on the table for each
    // die, then the five faces 3 4 5 6 6.
    for (int die = 0; die < DieCount; ++die) {
        random.add({testing::leftR(testing::sideBySide(die).left),
                    testing::firstTopR(testing::sideBySide(die).top)});
    }
    for (const int pips : {3, 4, 5, 6, 6}) {
        random.add({testing::pipsR(pips)});
    }
    EXPECT_EQ(move(Move::Roll, [&game] { game.roll(); }),
              "Rolled three, four, five, six, six. 2 rolls left.");
    EXPECT_EQ(move(Move::Hold, [&game] { game.toggleDie(4); }), "Die 5, six, held.");
    EXPECT_EQ(move(Move::Score, [&game] { game.scoreBox(Box::Chance); }), "Chance, 24. Total, 24.");
    // A reset asks a question, and the scripted Yes lets it go through.
    questions.answers = {Answer::Yes};
    EXPECT_EQ(move(Move::Reset, [&game] { game.reset(); }), "New game, the card is clear.");
    // Scoring Ones before any roll of the new game changes nothing, so the news is empty.
    EXPECT_EQ(move(Move::Score, [&game] { game.scoreBox(Box::Ones); }), "");
}

TEST(Spoken, AFinishedGameIsPlacedAmongTheBest) {
    const struct {
        int64_t place;
        const char* said;
    } cases[] = {{1, "Total 251, your best."},
                 {2, "Total 251, your second best."},
                 {3, "Total 251, your third best."},
                 {4, "Total 251, place 4 of your games."},
                 {1234, "Total 251, place 1234 of your games."}};
    // Places 1 to 3 are spoken as "best", "second best" and "third best"; any later place is
    // spoken by its number.
    for (const auto& c : cases) {
        EXPECT_EQ(spoken::place(251, c.place), c.said);
    }
}

// The full card's news waits for the record, and is told with the game's place among the best,
// or alone when the game could not be kept.
TEST(BoardNews, TheFullCardIsToldWithItsPlaceOnceRecorded) {
    // Run once with a place (3) and once with none, as when the game could not be kept.
    for (const std::optional<int64_t> place :
         {std::optional<int64_t>(3), std::optional<int64_t>()}) {
        BoardNews news;
        testing::ScriptedRandom random;
        testing::ScriptedQuestions questions;
        testing::CueRecorder cues;
        // A recorder that only calls awaitPlace, so BoardNews holds the full card's news until
        // placeKnown.
        struct AwaitingRecords : GameRecorder {
            BoardNews& news;
            explicit AwaitingRecords(BoardNews& told) : news(told) {}
            void recordFinished(const std::vector<FinishedGame>&) override { news.awaitPlace(); }
        } records{news};
        Game game(news, testing::BoardTable, Services{random, questions, cues, records});
        GameState setup;
        setup.rollsTaken = 1;
        setup.dice = testing::diceShowing({1, 2, 3, 4, 6});
        // Chance is the only open box. The filled boxes sum to 21 + 10 + 0 + 25 + 30 + 40 + 0 =
        // 126, and the dice 1 + 2 + 3 + 4 + 6 give Chance 16, so the total is 142.
        setup.card.boxes = {1, 2, 3, 4, 5, 6, 10, 0, 25, 30, 40, std::nullopt, 0};
        game.start(setup);
        news.moveBegins(spoken::Move::Score);
        game.scoreBox(Box::Chance);
        const std::string full = news.moveEnded();
        EXPECT_EQ(full, "Chance, 16. Total, 142. The card is full.");
        EXPECT_TRUE(news.holds(full)) << "told before its place is known";
        // With a place, the held news is followed by the place sentence; without one, the held
        // news comes alone.
        EXPECT_EQ(news.placeKnown(142, place),
                  place ? full + " Total 142, your third best." : full);
        // The next move is told at once again.
        EXPECT_FALSE(news.holds("No rolls left."));
    }
}

}  // namespace
}  // namespace quibbix
