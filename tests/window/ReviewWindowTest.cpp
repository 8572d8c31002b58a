/*
 * Checks the review window against the advisor's own review of the same journal. Each window gets
 * a getter for the solved best-play table and reviews a journal. The tests wait until working()
 * turns false, then read the decisions tree, the summary label and the chart by object name. One
 * test compares rows and costs for a short two-turn game, one a journal holding only a roll, and
 * one that the summary fits whole in every game language.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include "advisor/TableFile.h"
#include "tests/window/GameLanguages.h"
#include "window/PlayerLanguage.h"
#include "window/ReviewChart.h"
#include "window/ReviewWindow.h"

namespace quibbix {
namespace {

using advisor::ValueTable;

// The function-local static reads or solves the table once, on first call, and every test in the
// process shares it; each window gets a lambda returning this reference.
const ValueTable& table() {
    static const ValueTable solved = advisor::readOrSolve(QUIBBIX_BEST_PLAY_TABLE);
    return solved;
}

// A first turn: three sixes kept, then the sixes taken at once; then a five of a kind.
std::vector<advisor::JournalEntry> firstTurns() {
    // Three decisions in two turns. A roll with 2 rolls left keeps dice 1, 2 and 4, the three
    // sixes. Sixes is then scored for 18 = 3 × 6 with 1 roll left. The next turn opens on five
    // threes, awarded without a choice. The card is updated alongside, so each roll is journaled
    // against the card as it then stands.
    advisor::GameJournal journal;
    Scorecard card;
    journal.rolled({}, {6, 6, 2, 6, 3}, 2, card);
    journal.rolled({true, true, false, true, false}, {6, 6, 5, 6, 1}, 1, card);
    journal.scored(Box::Sixes, 18);
    card.enter(Box::Sixes, 18);
    journal.rolled({}, {3, 3, 3, 3, 3}, 2, card);
    journal.fiveOfAKindAwarded();
    return journal.entries();
}

// Gathers the text of every column of one tree row, so a whole row compares as a single
// QStringList.
QStringList row(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int column = 0; column < item->columnCount(); ++column) {
        texts << item->text(column);
    }
    return texts;
}

TEST(ReviewWindow, ListsEveryDecisionWithTheBestChoiceAndItsCost) {
    ReviewWindow window([]() -> const ValueTable& { return table(); });
    window.review(firstTurns());
    // QTRY_VERIFY spins the event loop until the review is done, up to its timeout, so the tree
    // and labels are read only once they are filled.
    QTRY_VERIFY(!window.working());

    const auto* decisions = window.findChild<QTreeWidget*>("reviewDecisions");
    ASSERT_EQ(decisions->topLevelItemCount(), 3);
    const advisor::GameReview review = advisor::reviewGame(table(), firstTurns());
    // Formats the cost the way the window does, in the current locale with two decimals, so no
    // decimal separator is hard-coded.
    const auto cost = [&](int at) {
        return QLocale().toString(review.decisions[static_cast<size_t>(at)].cost(), 'f', 2);
    };
    // Keeping the sixes is best; taking them with one roll left is not.
    EXPECT_EQ(row(decisions->topLevelItem(0)),
              (QStringList{"1", "6 6 2 6 3", "2", "Hold 6 6 6", "Hold 6 6 6", "0.00"}));
    const QStringList scored = row(decisions->topLevelItem(1));
    EXPECT_EQ(scored.mid(0, 4), (QStringList{"1", "6 6 5 6 1", "1", "Sixes for 18"}));
    EXPECT_EQ(scored[4], "Hold 6 6 6");
    EXPECT_EQ(scored[5], cost(1));
    EXPECT_GT(review.decisions[1].cost(), 0.5);
    EXPECT_EQ(
        row(decisions->topLevelItem(2)),
        (QStringList{"2", "3 3 3 3 3", "2", "Five of a kind scored itself", "No choice", "0.00"}));

    const auto* summary = window.findChild<QLabel*>("reviewSummary");
    // Rows 0 and 2 cost 0.00, so the points lost over the game equal decision 1's cost alone.
    EXPECT_TRUE(summary->text().contains("Points lost against best play: " + cost(1)));
    EXPECT_TRUE(summary->text().contains("Best play from the start: 258.18"));
    // The latest decision's expected final score, within a turn as well as after one.
    const double now = review.decisions.back().chosenFinal;
    EXPECT_TRUE(
        summary->text().contains("Expected final score: " + QLocale().toString(now, 'f', 2)));
    const auto* chart = window.findChild<ReviewChart*>("reviewChart");
    EXPECT_EQ(chart->accessibleName(), "Expected final score by turn");
    EXPECT_TRUE(
        chart->accessibleDescription().startsWith("Turns played: 2. Expected final score now: "));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << "Escape closes the review";
}

TEST(ReviewWindow, BeforeAnyDecisionShowsBestPlayAlone) {
    ReviewWindow window([]() -> const ValueTable& { return table(); });
    advisor::GameJournal journal;
    // One roll with nothing decided yields no row, and the summary falls back to best play from
    // the start.
    journal.rolled({}, {1, 2, 3, 4, 6}, 2, Scorecard{});
    window.review(journal.entries());
    QTRY_VERIFY(!window.working());

    EXPECT_EQ(window.findChild<QTreeWidget*>("reviewDecisions")->topLevelItemCount(), 0);
    EXPECT_EQ(window.findChild<QLabel*>("reviewSummary")->text(),
              "No decision taken yet. Best play from the start: 258.18.");
}

// The summary over the chart is shown whole in every language, in the window as it opens, in at
// most two lines.
TEST(ReviewWindow, EveryLanguagesSummaryIsShownWhole) {
    for (const char* locale : test::GameLanguages) {
        // The language object lives for one iteration, so each window is built, shown and measured
        // while it exists.
        const PlayerLanguage language{QLocale(QString::fromLatin1(locale))};
        ReviewWindow window([]() -> const ValueTable& { return table(); });
        window.review(firstTurns());
        QTRY_VERIFY(!window.working());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const auto* summary = window.findChild<QLabel*>("reviewSummary");
        // heightForWidth gives the height the wrapped text needs at the label's current width: the
        // label must be at least that tall so no line is cut, and that need may not exceed two
        // line spacings.
        EXPECT_GE(summary->height(), summary->heightForWidth(summary->width()))
            << locale << ": " << summary->text().toStdString();
        EXPECT_LE(summary->heightForWidth(summary->width()),
                  2 * summary->fontMetrics().lineSpacing())
            << locale << ": " << summary->text().toStdString();
    }
}

}  // namespace
}  // namespace quibbix
