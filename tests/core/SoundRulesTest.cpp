/*
 * Tests when the game sounds its cues, through the TestTable, which records each cue in
 * cues.played and can hook onPlay to read the board as a cue sounds. The shake is armed at the
 * start and by any click on a box, accepted or refused. It sounds once on the next hover over
 * Roll, and a click on Roll disarms it. Refused actions are silent, and hovering over Roll reports
 * which pointer it shows.
 */
#include <gtest/gtest.h>

#include "FakeView.h"

namespace quibbix {
namespace {

using testing::TestTable;

// The second hover plays nothing: the first one spent the armed shake.
TEST(SoundRules, TheShakePlaysOnceAfterStartAndAfterEachBoxClick) {
    TestTable t;
    t.pointerOverRoll();
    t.pointerOverRoll();
    EXPECT_EQ(t.cues.played, std::vector<Cue>{Cue::Shake});

    t.game.scoreBox(Box::Fives);  // refused (no roll yet), but arms the shake all the same
    t.pointerOverRoll();
    EXPECT_EQ(t.cues.played, (std::vector<Cue>{Cue::Shake, Cue::Shake}));

    GameState setup;
    setup.card.boxes[Box::Fives] = 5;
    t.lay({1, 2, 3, 4, 5}, 3, setup);
    t.pointerOverRoll();
    t.game.scoreBox(Box::Fives);  // a filled box: refused, and armed all the same
    t.game.roll();                // refused or not, a click on Roll disarms it
    // Clearing here leaves only what the last hover plays.
    t.cues.played.clear();
    t.pointerOverRoll();
    EXPECT_TRUE(t.cues.played.empty());
}

TEST(SoundRules, AnAwardAndAResetDoNotArmTheShake) {
    TestTable t;
    // Five of a kind is awarded without a click on a box, so nothing arms the shake.
    t.roll({3, 3, 3, 3, 3});
    t.questions.answers = {Answer::Yes};
    t.game.reset();
    t.cues.played.clear();
    t.pointerOverRoll();
    EXPECT_TRUE(t.cues.played.empty());
}

TEST(SoundRules, EachCueSoundsAtItsMoment) {
    TestTable t;
    std::vector<std::string> heard;
    // The hook reads the board at the moment each cue plays. Roll sounds before any die moves,
    // DieClick before the hold flips, and Reset once the card is cleared and the dice are home.
    t.cues.onPlay = [&](Cue cue) {
        switch (cue) {
            case Cue::Roll:
                heard.push_back(std::string("roll") +
                                (t.diceAtStart() ? " before any die moved" : ""));
                break;
            case Cue::DieClick:
                heard.push_back(std::string("click while ") +
                                (t.view.isHeld(0) ? "held" : "on the table"));
                break;
            case Cue::Reset:
                heard.push_back(std::string("reset with card ") +
                                (t.view.boxes[Box::Chance].empty() ? "clear" : "full") +
                                (t.diceAtStart() ? ", dice home" : ""));
                break;
            default:
                break;
        }
    };
    t.roll({1, 2, 3, 4, 5});
    t.game.toggleDie(0);
    t.random.add({0.5, 0.5});
    t.game.toggleDie(0);
    t.game.toggleDie(0);
    t.game.scoreBox(Box::Chance);
    t.questions.answers = {Answer::Yes};
    t.game.reset();
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "roll before any die moved",
                         "click while on the table",
                         "click while held",
                         "click while on the table",
                         "reset with card clear, dice home",
                     }));
}

TEST(SoundRules, RefusedActionsAreSilent) {
    TestTable t;
    t.game.toggleDie(0);  // before the first roll
    t.lay({1, 2, 3, 4, 5}, 3);
    // Three rolls are already taken, so this roll is refused.
    t.game.roll();
    GameState full;
    full.card.boxes.fill(1);
    t.game.start(full);
    t.game.roll();
    EXPECT_TRUE(t.cues.played.empty());
}

TEST(SoundRules, ThePointerOverRollTellsWhetherARollWouldGo) {
    const struct {
        int rollsTaken;
        bool cardFull;
        RollPointer pointer;
    } cases[] = {
        {0, false, RollPointer::Arrow},  {1, false, RollPointer::Arrow},
        {2, false, RollPointer::Arrow},  {3, false, RollPointer::NoEntry},
        {0, true, RollPointer::NoEntry},
    };
    for (const auto& c : cases) {
        TestTable t;
        GameState setup;
        if (c.cardFull) {
            // Filling the card with zeros still makes it full, so Roll shows NoEntry even with no
            // roll taken.
            setup.card.boxes.fill(0);
        }
        t.lay({1, 2, 3, 4, 5}, c.rollsTaken, setup);
        EXPECT_EQ(t.pointerOverRoll(), c.pointer)
            << "rolls taken " << c.rollsTaken << (c.cardFull ? ", card full" : "");
    }
}

}  // namespace
}  // namespace quibbix
