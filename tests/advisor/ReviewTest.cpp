/*
 * Plays games through the game core while a GameJournal observes them, then checks what the
 * journal kept and what reviewGame makes of it. PlayedGame owns every service the Game borrows,
 * and its play loop drives turns from the advisor's choices: it scores a box, or toggles dice
 * until the view matches the chosen hold and rolls again. The tests cover how the journal records
 * each roll, undo and reset, how a five of a kind ends a turn, and how review costs follow the
 * advisor's expected values: zero for best play, and the gap in expected points for one deliberate
 * bad choice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "advisor/Review.h"
#include "advisor/SolutionFile.h"
#include "game/Game.h"
#include "ports/SeededRandom.h"
#include "tests/core/FakeView.h"

namespace quibbix::advisor {
namespace {

// Built or read once through the static and shared by every test here, since solving is costly.
const Solution& solution() {
    static const Solution solved = readOrSolve(QUIBBIX_BEST_PLAY_TABLE);
    return solved;
}

// The player only asks for a zero it chose.
struct AlwaysYes : QuestionBox {
    Answer ask(std::string_view, std::string_view) override { return Answer::Yes; }
};

// A game played through the game core with a journal watching it; `pick` chooses among the
// advisor's choices (best first) for each roll.
struct PlayedGame {
    using Pick = std::function<const Choice&(const std::vector<Choice>&, const JournalEntry&)>;

    // The game is declared last among the members, so the view, dice, question box, cues and
    // records it takes references to are built before it.
    explicit PlayedGame(uint32_t seed)
        : dice(seed), game(view, testing::BoardTable, {dice, yes, cues, records}) {
        // Observing before start lets the journal see the game from its first roll.
        game.observe(journal);
        game.start();
    }

    // Plays whole turns until the card is full or `turns` turns are over.
    void play(const Pick& pick, int turns = 1000) {
        Advisor advisor(solution());
        // The card-full check comes before each turn, so a full card stops play even when `turns`
        // allows more.
        for (int turn = 0; turn < turns && !journalFull(); ++turn) {
            game.roll();
            // Holding and rolling closes the current entry and adds a new pending one; only a
            // score or a five of a kind leaves the last entry decided and ends the turn.
            while (journal.entries().back().decision.kind == Decision::Kind::Pending) {
                const JournalEntry& roll = journal.entries().back();
                const auto choices =
                    advisor.choicesAfterRoll(roll.turnStart(), roll.faces, roll.rollsLeft);
                const Choice& chosen = pick(choices, roll);
                // After scoring, `continue` re-tests the entry, which is no longer pending, so the
                // loop ends.
                if (chosen.box) {
                    game.scoreBox(*chosen.box);
                    continue;
                }
                for (int die = 0; die < DieCount; ++die) {
                    // Only dice whose held state differs from the chosen hold are clicked, since a
                    // click flips the state.
                    if (view.isHeld(die) != chosen.held.at(static_cast<size_t>(die))) {
                        game.toggleDie(die);
                    }
                }
                game.roll();
            }
        }
    }
    // The last entry keeps the card as it stood before its own decision, so that decision is
    // applied to its turn start before asking if the card is full; an empty journal is never full.
    bool journalFull() const {
        if (journal.entries().empty()) {
            return false;
        }
        const JournalEntry& last = journal.entries().back();
        TurnStart after = last.turnStart();
        if (last.decision.kind == Decision::Kind::Score) {
            after = after.afterScoring(last.decision.box, last.decision.points);
        } else if (last.decision.kind == Decision::Kind::FiveOfAKind) {
            after = after.afterAward();
        }
        return after.cardFull();
    }

    testing::FakeView view;
    SeededRandom dice;
    AlwaysYes yes;
    testing::CueRecorder cues;
    testing::KeptGames records;
    GameJournal journal;
    Game game;
};

const Choice& best(const std::vector<Choice>& choices, const JournalEntry&) {
    return choices.front();
}

TEST(GameJournal, KeepsEachRollWithTheDecisionTakenAndStartsAgainWithANewGame) {
    PlayedGame played(7);
    // First roll: keep the first two dice; second roll: keep nothing; third: the best box.
    int rolls = 0;
    played.play(
        [&](const std::vector<Choice>& choices, const JournalEntry&) -> const Choice& {
            ++rolls;
            // Static, because the pick returns a reference that must outlive the lambda's call.
            static const Choice keepTwo{std::nullopt, {true, true, false, false, false}, 0};
            static const Choice keepNone{};
            return rolls == 1 ? keepTwo : rolls == 2 ? keepNone : choices.front();
        },
        1);
    const auto& entries = played.journal.entries();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].rollsLeft, 2);
    EXPECT_EQ(entries[0].decision.kind, Decision::Kind::Hold);
    EXPECT_EQ(entries[0].decision.held,
              (std::array<bool, DieCount>{true, true, false, false, false}));
    // `entries` refers to the journal's own list, so the checks after undo and the next roll see
    // its changes.
    EXPECT_EQ(entries[1].faces[0], entries[0].faces[0]);  // a held die keeps its face
    EXPECT_EQ(entries[1].decision.held, (std::array<bool, DieCount>{}));
    EXPECT_EQ(entries[2].rollsLeft, 0);
    EXPECT_EQ(entries[2].decision.kind, Decision::Kind::Score);
    for (const JournalEntry& entry : entries) {
        EXPECT_EQ(entry.turn, 1);
        EXPECT_EQ(entry.turnStart(), TurnStart{});
    }

    // Undo takes the score back: its roll waits for a choice again, and the next score is its own.
    played.game.undo();
    ASSERT_EQ(played.journal.entries().size(), 3U);
    EXPECT_EQ(entries[2].decision.kind, Decision::Kind::Pending);
    played.game.scoreBox(Box::Chance);
    EXPECT_EQ(entries[2].decision.kind, Decision::Kind::Score);
    EXPECT_EQ(entries[2].decision.box, Box::Chance);

    played.game.roll();
    EXPECT_EQ(played.journal.entries().back().turn, 2);
    const Box box = entries[2].decision.box;
    // The next turn's first entry shows the card with the Chance score already in it.
    EXPECT_EQ(played.journal.entries().back().card.boxes[box], entries[2].decision.points);

    played.game.reset();
    EXPECT_TRUE(played.journal.entries().empty());
}

TEST(GameJournal, AFiveOfAKindIsNoDecisionAndEndsTheTurn) {
    GameJournal journal;
    Scorecard card;
    using testing::landed;
    // The journal is fed by hand here, with no Game, so the award and the card must be updated in
    // step.
    journal.rolled(landed({4, 4, 4, 1, 2}, 1, {}, card.state()));
    journal.rolled(landed({4, 4, 4, 4, 4}, 2, {true, true, true, false, false}, card.state()));
    journal.fiveOfAKindAwarded();
    // The card takes the award before the next roll, so the third entry shows a total of 50 and
    // box 12 awarded.
    card.takeFiveOfAKindAward();
    journal.rolled(landed({1, 2, 3, 4, 6}, 1, {}, card.state()));

    const auto& entries = journal.entries();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].decision.kind, Decision::Kind::Hold);
    EXPECT_EQ(entries[1].decision.kind, Decision::Kind::FiveOfAKind);
    EXPECT_EQ(entries[2].turn, 2);
    EXPECT_EQ(entries[2].total(), 50);
    EXPECT_EQ(entries[2].turnStart().five, FiveOfAKindBox::Awarded);

    // Five of a kind ends the turn and scores itself: the expected score moves by the award alone.
    const GameReview review = reviewGame(solution(), entries);
    // The pending third entry is no decision yet, so only the hold and the award are reviewed; the
    // award is never a best choice, and it costs nothing.
    ASSERT_EQ(review.decisions.size(), 2U);
    EXPECT_FALSE(review.decisions[1].best);
    EXPECT_EQ(review.decisions[1].cost(), 0);
    ASSERT_EQ(review.expectedByTurn.size(), 2U);
    // The second turn starts from an empty card with the award taken, so its expectation is the 50
    // points plus best play from there.
    EXPECT_NEAR(review.expectedByTurn[1], 50 + solution().expected({0, 0, FiveOfAKindBox::Awarded}),
                1e-9);
}

TEST(Review, AGamePlayedBestCostsNothingAndEndsOnItsScore) {
    for (uint32_t seed : {1U, 2U, 3U}) {
        PlayedGame played(seed);
        played.play(best);
        const GameReview review = reviewGame(solution(), played.journal.entries());

        EXPECT_NEAR(review.totalCost, 0, 1e-9) << "seed " << seed;
        for (const ReviewedDecision& decision : review.decisions) {
            EXPECT_NEAR(decision.cost(), 0, 1e-9);
        }
        EXPECT_DOUBLE_EQ(review.bestFromStart, solution().newGame());
        EXPECT_NEAR(review.bestFromStart, 258.18, 0.005);
        EXPECT_EQ(review.expectedByTurn.front(), review.bestFromStart);
        // Once the card is full nothing is left to expect: the line ends on the score.
        ASSERT_TRUE(played.journalFull());
        // The view shows the total as text, which is parsed to compare with the last expectation.
        EXPECT_DOUBLE_EQ(review.expectedByTurn.back(), std::stod(played.view.total));
        const JournalEntry& last = played.journal.entries().back();
        // One expectation for each turn's start, plus one for the finished card.
        EXPECT_EQ(review.expectedByTurn.size(), static_cast<size_t>(last.turn + 1));
    }
}

TEST(Review, ADeliberateBadChoiceCostsWhatTheSolverSays) {
    struct Case {
        const char* what;
        std::function<bool(const Choice&)> bad;
    };
    const std::vector<Case> cases = {
        {"a box", [](const Choice& choice) { return choice.box.has_value(); }},
        {"a hold", [](const Choice& choice) { return !choice.box; }},
    };
    for (const Case& test : cases) {
        PlayedGame played(11);
        double worstCost = 0;
        bool first = true;
        played.play([&](const std::vector<Choice>& choices, const JournalEntry&) -> const Choice& {
            if (!first) {
                return choices.front();
            }
            first = false;
            // The worst choice of its kind on the game's first roll.
            const auto worst = std::find_if(choices.rbegin(), choices.rend(), test.bad);
            worstCost = choices.front().expected - worst->expected;
            return *worst;
        });
        const GameReview review = reviewGame(solution(), played.journal.entries());
        // More than a point at stake, so a review that missed the cost could not pass by
        // tolerance.
        ASSERT_GT(worstCost, 1) << test.what;
        EXPECT_NEAR(review.decisions.front().cost(), worstCost, 1e-9) << test.what;
        // Every later choice is the best, so this one bad choice makes up the whole cost.
        EXPECT_NEAR(review.totalCost, worstCost, 1e-9) << test.what;
    }
}

}  // namespace
}  // namespace quibbix::advisor
