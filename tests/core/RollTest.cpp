/*
 * Tests DiceTable::roll with a ScriptedRandom that must be fed numbers in exactly the order the
 * table draws them. First comes a target spot (left, top) for each of the five dice. Then, die by
 * die, comes a face, and if the die overlaps a lower die, a new left and top, repeated until the
 * die is clear. The helpers leftR, firstTopR, redrawTopR and pipsR turn a wanted position or face
 * into the number that yields it. Every test checks that the script is used up, so an extra or a
 * missing draw shows. The last tests go through TestTable for the game's rules on all-held dice,
 * refused rolls and the banner.
 */
#include <gtest/gtest.h>

#include "FakeView.h"
#include "table/DiceTable.h"

namespace quibbix {
namespace {

using testing::firstTopR;
using testing::leftR;
using testing::pipsR;
using testing::redrawTopR;
using testing::ScriptedRandom;
using testing::TestTable;

// The dice table on its own, with scripted random numbers.
struct Table {
    // The random source is declared first because the table is built from it.
    ScriptedRandom random;
    DiceTable table{random};

    void roll() { table.roll(testing::BoardTable); }
    TwipsPoint at(int die) const { return table.die(die).position; }
};

// Die 1's target (3500, 600) is 500 from die 0 each way, below 1050 and 1005, so it overlaps. Each
// attempt draws a new face, so the face kept is the last attempt's: 3 for die 1 and 1 for die 3.
// Die 3 is checked only against lower dice, so die 4's spot does not matter to it.
TEST(Roll, DrawsTargetsThenFacesAndRedrawsOnOverlap) {
    Table t;
    // Targets: die 1 is drawn right onto die 0, die 3 right onto die 2.
    const TwipsPoint targets[] = {
        {3000, 100}, {3500, 600}, {6000, 2000}, {6500, 2500}, {7500, 4000}};
    for (const TwipsPoint& s : targets) {
        t.random.add({leftR(s.left), firstTopR(s.top)});
    }
    t.random.add({pipsR(1)});                                 // die 0 stays where drawn
    t.random.add({pipsR(2), leftR(4100), redrawTopR(6184)});  // die 1 lies on die 0
    t.random.add({pipsR(3)});                                 // die 1, second attempt
    t.random.add({pipsR(4)});                                 // die 2
    t.random.add({pipsR(5), leftR(2985), redrawTopR(85)});    // die 3 lies on die 2
    t.random.add({pipsR(6), leftR(9494), redrawTopR(5000)});  // then on die 0
    t.random.add({pipsR(1)});                                 // die 3, third attempt
    t.random.add({pipsR(2)});                                 // die 4
    t.roll();
    EXPECT_TRUE(t.random.numbers.empty()) << "draws left over: the order is off";

    const TwipsPoint expected[] = {
        {3000, 100}, {4100, 6184}, {6000, 2000}, {9494, 5000}, {7500, 4000}};
    const int faces[] = {1, 3, 4, 1, 2};
    for (int die = 0; die < DieCount; ++die) {
        SCOPED_TRACE("die " + std::to_string(die));
        EXPECT_EQ(t.at(die), expected[die]);
        EXPECT_EQ(t.table.die(die).pips, faces[die]);
        // lastRolled records the final spot and the die's size of 1050 by 1005.
        const TwipsRect& r = t.table.die(die).lastRolled;
        EXPECT_EQ(r.left, expected[die].left);
        EXPECT_EQ(r.top, expected[die].top);
        EXPECT_EQ(r.width, 1050);
        EXPECT_EQ(r.height, 1005);
    }
}

// r = 0 gives the low ends (2985, 85). r just below 1 gives left 9494, with top 5646 on a first
// draw but 6184 on a redraw, so redraws reach lower on the table than first targets.
TEST(Roll, DrawsReachBothEndsOfTheirRanges) {
    const struct {
        double r;
        TwipsPoint first;   // die 0's first draw
        TwipsPoint redraw;  // die 1's spot after it was drawn onto die 0
    } cases[] = {{0.0, {2985, 85}, {2985, 85}}, {0.9999999999, {9494, 5646}, {9494, 6184}}};
    const TwipsPoint clear[] = {{6000, 2500}, {3000, 3000}, {4500, 4000}, {7500, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE("r = " + std::to_string(c.r));
        Table first;
        first.random.add({c.r, c.r});
        for (const TwipsPoint& s : clear) {
            first.random.add({leftR(s.left), firstTopR(s.top)});
        }
        // All five targets are clear, so only the five faces follow.
        first.random.add({0.1, 0.2, 0.3, 0.4, 0.5});
        first.roll();
        EXPECT_EQ(first.at(0), c.first);

        Table redraw;
        // Die 0 sits at (6000, 2500), the same spot as die 1's target, so die 1 must be redrawn
        // with c.r, c.r after its first face.
        redraw.random.add({leftR(6000), firstTopR(2500)});
        for (const TwipsPoint& s : clear) {
            redraw.random.add({leftR(s.left), firstTopR(s.top)});
        }
        redraw.random.add({0.1, 0.2, c.r, c.r, 0.3, 0.4, 0.5, 0.6});
        redraw.roll();
        EXPECT_TRUE(redraw.random.numbers.empty());
        EXPECT_EQ(redraw.at(1), c.redraw);
    }
}

// Lefts 1050 apart and tops 1005 apart touch without overlapping, so no redraw numbers are drawn.
TEST(Roll, TouchingEdgesAreNoOverlap) {
    Table t;
    const TwipsPoint targets[] = {
        {3000, 100}, {4050, 100}, {3000, 1105}, {4050, 1105}, {5100, 100}};
    for (const TwipsPoint& s : targets) {
        t.random.add({leftR(s.left), firstTopR(s.top)});
    }
    t.random.add({0.1, 0.2, 0.3, 0.4, 0.5});  // one face each, no redraw
    t.roll();
    EXPECT_TRUE(t.random.numbers.empty());
    for (int die = 0; die < DieCount; ++die) {
        EXPECT_EQ(t.at(die), targets[die]) << "die " << die;
    }
}

TEST(Roll, AHeldDieStillBlocksHigherDiceWithItsLastSpot) {
    Table t;
    for (int die = 0; die < DieCount; ++die) {
        // Lefts 1200 apart leave all five dice clear on the first roll.
        t.random.add({leftR(3000 + 1200 * die), firstTopR(100)});
    }
    t.random.add({pipsR(1), pipsR(2), pipsR(3), pipsR(4), pipsR(5)});
    t.roll();  // die 2 lies at (5400, 100)
    t.table.toggle(2);
    ASSERT_TRUE(t.table.die(2).isHeld());
    // A target is still drawn for held die 2 but is not used.
    const TwipsPoint targets[] = {{3000, 3000}, {5400, 100}, {2985, 85}, {5400, 100}, {7000, 3000}};
    for (const TwipsPoint& s : targets) {
        t.random.add({leftR(s.left), firstTopR(s.top)});
    }
    // No face is drawn for die 2. Die 1 is checked only against lower dice, so it may land on die
    // 2's spot, while die 3 must avoid the spot die 2 still holds.
    t.random.add({pipsR(1)});                                // die 0
    t.random.add({pipsR(2)});                                // die 1 may lie on die 2's spot
    t.random.add({pipsR(4), leftR(8000), redrawTopR(100)});  // die 3 may not
    t.random.add({pipsR(5)});                                // die 3, second attempt
    t.random.add({pipsR(6)});                                // die 4
    t.roll();
    EXPECT_TRUE(t.random.numbers.empty());
    EXPECT_EQ(t.at(1).left, 5400);
    EXPECT_EQ(t.at(3).left, 8000);
    EXPECT_TRUE(t.table.die(2).isHeld());
    EXPECT_EQ(t.table.die(2).pips, 3);
    EXPECT_EQ(t.table.die(2).lastRolled.left, 5400);
}

TEST(Roll, AllFiveHeldChangesNoDieButStillChecksFiveOfAKind) {
    TestTable t;
    t.roll({5, 5, 5, 5, 2});
    for (int die = 0; die < DieCount; ++die) {
        t.game.toggleDie(die);
    }
    const auto before = t.view.dice;
    // With all five dice held, the ten target numbers are still drawn, but no faces.
    t.scriptRoll({});  // only the ten target draws
    t.game.roll();
    EXPECT_TRUE(t.random.numbers.empty());
    for (int die = 0; die < DieCount; ++die) {
        EXPECT_EQ(t.view.dice[die].left, before[die].left);
        EXPECT_EQ(t.view.dice[die].top, before[die].top);
        EXPECT_EQ(t.view.dice[die].pips, before[die].pips);
    }
    EXPECT_EQ(t.view.boxes[Box::FiveOfAKind], "");

    // Five equal held dice are still five of a kind.
    TestTable u;
    u.lay({5, 5, 5, 5, 5});
    for (int die = 0; die < DieCount; ++die) {
        u.game.toggleDie(die);
    }
    u.scriptRoll({});
    u.game.roll();
    EXPECT_EQ(u.view.boxes[Box::FiveOfAKind], "50");
}

TEST(Roll, ARollIsRefusedAfterTheThirdRollAndOnAFullCard) {
    const struct {
        const char* what;
        int rollsTaken;
        bool cardFull;
    } cases[] = {{"third roll used", 3, false}, {"card full", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestTable t;
        GameState setup;
        if (c.cardFull) {
            setup.card.boxes.fill(5);
        }
        t.lay({1, 2, 3, 4, 5}, c.rollsTaken, setup);
        const auto before = t.view.dice;
        // The banner is put up so the test can show that a refused roll leaves it showing.
        t.view.bannerVisible = true;
        t.cues.played.clear();
        t.game.roll();
        EXPECT_TRUE(t.cues.played.empty());
        EXPECT_TRUE(t.view.bannerVisible);
        EXPECT_EQ(t.random.drawn, 0);
        EXPECT_EQ(t.view.dice[0].left, before[0].left);
        t.pointerOverRoll();  // a click on Roll disarms the shake, refused or not
        EXPECT_TRUE(t.cues.played.empty());
    }
}

// After an award, the next roll throws all five dice again, hides the banner and counts as the
// first roll of a new turn, so after two more rolls Roll shows NoEntry.
TEST(Roll, AnAcceptedRollHidesTheBannerAndRerollsAfterAnAward) {
    TestTable t;
    t.roll({2, 2, 2, 2, 2});
    ASSERT_TRUE(t.view.bannerVisible);
    t.roll({1, 2, 3, 4, 5});  // a new turn: all five dice roll again
    EXPECT_FALSE(t.view.bannerVisible);
    EXPECT_EQ(t.faces(), (std::array<int, DieCount>{1, 2, 3, 4, 5}));
    t.roll({1, 2, 3, 4, 5});
    t.roll({1, 2, 3, 4, 5});
    EXPECT_EQ(t.pointerOverRoll(), RollPointer::NoEntry);  // three rolls in the new turn
}

}  // namespace
}  // namespace quibbix
