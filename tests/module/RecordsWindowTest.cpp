// The records window over a real record in a temporary folder, as the program wires it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <optional>
#include <utility>
#include <vector>

#include "module/GameRecords.h"
#include "module/RecordsWindow.h"
#include "tests/records/TestFolders.h"
#include "tests/window/GameLanguages.h"
#include "window/PlayerLanguage.h"

namespace quibbix {
namespace {

FinishedGame gameOf(int64_t total, bool undoUsed = false) {
    FinishedGame game;
    game.total = total;
    game.boxes[Box::Chance] = total;
    game.undoUsed = undoUsed;
    game.bonus = total > 200;
    game.fiveOfAKindAwards = total > 250 ? 1 : 0;
    return game;
}

// A match's game of a person (named) or a computer (no name).
FinishedGame seatOf(const char* name, int64_t total, int64_t place, int64_t players) {
    FinishedGame game = gameOf(total);
    game.name = name;
    if (game.name.empty()) {
        game.computer = ComputerLevel::Strong;
    }
    game.place = place;
    game.players = players;
    return game;
}

class Records : public ::testing::Test {
  protected:
    test::TemporaryFolder folder;
    int64_t now = 1'800'000'000;
    GameRecords records{folder.path() / "quibbix" / "records.sqlite", [this] { return now++; }};
    std::vector<std::pair<int64_t, std::optional<int64_t>>> told;
    QPointer<RecordsWindow> window;

    Records() {
        QObject::connect(&records, &GameRecords::recorded,
                         [this](int64_t total, std::optional<int64_t> place) {
                             told.emplace_back(total, place);
                         });
    }
    ~Records() override { delete window; }

    void finish(const FinishedGame& game) { records.record(game); }
    void show() { RecordsWindow::showOver(window, records, nullptr); }
    template <typename Control = QLabel>
    Control* part(const char* name) {
        auto* found = window->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString statistic(const QString& label) {
        for (QLabel* name : window->findChildren<QLabel*>()) {
            if (name->text() == label && name->buddy() != nullptr) {
                return qobject_cast<QLabel*>(name->buddy())->text();
            }
        }
        return QStringLiteral("(none)");
    }
};

// (That the write waits for the frame is the board's side: RecordAndAdviceOnDemandTest.)
TEST_F(Records, EachFinishedGameIsToldWithItsPlace) {
    for (const int64_t total : {180, 240, 200, 90}) {
        finish(gameOf(total));
    }
    using Told = std::pair<int64_t, std::optional<int64_t>>;
    EXPECT_EQ(told, (std::vector<Told>{{180, 1}, {240, 1}, {200, 2}, {90, 4}}));
    EXPECT_EQ(records.lastFailure(), std::nullopt);
}

// One game is "1 game", in English as in every language with plural forms.
TEST_F(Records, OneGameIsCountedInTheSingular) {
    finish(gameOf(300));
    show();
    EXPECT_EQ(statistic("With the bonus"), "1 game (100%)");
    EXPECT_EQ(part<QWidget>("chart")->accessibleDescription(),
              "Totals of 1 game in order of play: on average 300 at first, 300 lately; the lowest "
              "300, the highest 300.");
}

// Each statistic is shown whole in every language, the longest among them (a count of games with
// its share) included, in a window that a screen of 1024 pixels holds.
TEST_F(Records, EveryLanguagesStatisticsAreShownWhole) {
    for (const int64_t total : {150, 260, 120, 199, 230, 310, 140, 175, 205, 95, 188, 222}) {
        finish(gameOf(total));
    }
    for (const char* locale : test::GameLanguages) {
        const PlayerLanguage language{QLocale(QString::fromLatin1(locale))};
        delete window;
        show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_LE(window->frameGeometry().width(), 1024) << locale;
        for (QLabel* name : window->findChildren<QLabel*>()) {
            if (auto* value = qobject_cast<QLabel*>(name->buddy())) {
                EXPECT_GE(name->width(), name->sizeHint().width())
                    << locale << ": " << name->text().toStdString();
                EXPECT_GE(value->width(), value->sizeHint().width())
                    << locale << ": " << value->text().toStdString();
            }
        }
    }
}

TEST_F(Records, BeforeTheFirstGameTheWindowSaysSo) {
    show();
    EXPECT_TRUE(part("recordsEmpty")->isVisibleTo(window));
    EXPECT_FALSE(part<QTreeWidget>("bestScores")->isVisibleTo(window));
    EXPECT_FALSE(part("recordsNote")->isVisibleTo(window));
}

TEST_F(Records, TheWindowShowsTheBestTenTheStatisticsAndTheChart) {
    const int64_t totals[] = {150, 260, 120, 199, 230, 310, 140, 175, 205, 95, 188, 222};
    for (const int64_t total : totals) {
        finish(gameOf(total, total == 199));
    }
    show();
    EXPECT_FALSE(part("recordsEmpty")->isVisibleTo(window));
    auto* best = part<QTreeWidget>("bestScores");
    ASSERT_EQ(best->topLevelItemCount(), 10);
    QStringList shown;
    for (int row = 0; row < best->topLevelItemCount(); ++row) {
        shown << best->topLevelItem(row)->text(1);
    }
    EXPECT_EQ(shown.join(' '), "310 260 230 222 205 199 188 175 150 140");
    // The last game played, 222, is marked and stands out; the one played with undo says so.
    EXPECT_EQ(best->topLevelItem(3)->text(3), "latest game");
    EXPECT_TRUE(best->topLevelItem(3)->font(1).bold());
    EXPECT_FALSE(best->topLevelItem(0)->font(1).bold());
    EXPECT_EQ(best->topLevelItem(5)->text(3), "undo used");
    EXPECT_EQ(best->topLevelItem(0)->text(0), "1");

    EXPECT_EQ(statistic("Games finished"), "12");
    EXPECT_EQ(statistic("Average"), "191.2");
    EXPECT_EQ(statistic("Highest total"), "310");
    EXPECT_EQ(statistic("With the bonus"), "5 games (42%)");
    EXPECT_EQ(statistic("With a five of a kind"), "2 games (17%)");
    EXPECT_EQ(part<QWidget>("chart")->accessibleDescription(),
              "Totals of 12 games in order of play: on average 150 at first, 222 lately; the "
              "lowest 95, the highest 310.");

    // A game finished while the window is open shows at once.
    finish(gameOf(400));
    EXPECT_EQ(statistic("Games finished"), "13");
    EXPECT_EQ(best->topLevelItem(0)->text(3), "latest game");
}

// The disk takes no more writes: the game is not kept, the window says why, and the games kept
// before still show.
TEST_F(Records, AGameThatCouldNotBeSavedIsNotedWithTheReason) {
    test::Tmpfs disk(1 << 20);
    if (!disk.refusal().empty()) {
        GTEST_SKIP() << disk.refusal();
    }
    const std::filesystem::path path = disk.path() / "quibbix" / "records.sqlite";
    ASSERT_TRUE(RecordStore(path).record(gameOf(210)).ok());
    ASSERT_TRUE(disk.remount(true, 1 << 20));
    GameRecords onDisk(path);
    std::optional<int64_t> place = 0;
    QObject::connect(&onDisk, &GameRecords::recorded,
                     [&place](int64_t, std::optional<int64_t> told) { place = told; });
    onDisk.record(gameOf(250));
    EXPECT_EQ(place, std::nullopt);
    ASSERT_TRUE(onDisk.lastFailure());
    EXPECT_EQ(onDisk.lastFailure()->why, RecordsProblem::ReadOnly);

    RecordsWindow::showOver(window, onDisk, nullptr);
    EXPECT_TRUE(part("recordsNote")->isVisibleTo(window));
    EXPECT_EQ(part("recordsNote")->text(),
              "The last game could not be saved: the disk or the folder is read-only.");
    EXPECT_EQ(statistic("Games finished"), "1");
    delete window;
    disk.remount(false, 1 << 20);
}

TEST_F(Records, EachPlayersGameOfAMatchIsToldWithTheirPlace) {
    using Places = std::vector<std::optional<int64_t>>;
    std::vector<Places> matchesTold;
    QObject::connect(&records, &GameRecords::matchRecorded,
                     [&](const Places& places) { matchesTold.push_back(places); });
    records.record({seatOf("Ann", 250, 2, 3), seatOf("", 300, 1, 3), seatOf("Ben", 200, 3, 3)});
    records.record({seatOf("Ben", 260, 1, 2), seatOf("Ann", 100, 2, 2)});
    // Among each person's own games; a computer's has none.
    EXPECT_EQ(matchesTold, (std::vector<Places>{{1, std::nullopt, 1}, {1, 2}}));
    EXPECT_EQ(records.lastFailure(), std::nullopt);
    // A match whose games disagree on how many played is kept by no one.
    records.record({seatOf("Ann", 250, 1, 3), seatOf("Ben", 200, 2, 3)});
    EXPECT_EQ(matchesTold.back(), (Places{std::nullopt, std::nullopt}));
    EXPECT_TRUE(records.lastFailure());
    EXPECT_EQ(records.summary("Ann").value->statistics.gamesFinished, 2);
}

TEST_F(Records, EachPersonsGamesAreShownOnceChosen) {
    finish(gameOf(180));
    finish(gameOf(240));
    show();
    // Only games played alone: the window as it always was.
    auto* people = part<QComboBox>("recordsPerson");
    EXPECT_FALSE(people->isVisibleTo(window));

    records.record({seatOf("Ann", 250, 2, 3), seatOf("", 300, 1, 3), seatOf("Ben", 200, 3, 3)});
    ASSERT_TRUE(people->isVisibleTo(window));
    ASSERT_EQ(people->count(), 3);
    EXPECT_EQ(people->itemText(0), "Games played alone");
    EXPECT_EQ(people->itemText(1), "Ann");
    EXPECT_EQ(people->itemText(2), "Ben");
    auto* best = part<QTreeWidget>("bestScores");
    const auto bestShown = [best] {
        QStringList shown;
        for (int row = 0; row < best->topLevelItemCount(); ++row) {
            shown << best->topLevelItem(row)->text(1);
        }
        return shown.join(' ');
    };
    EXPECT_EQ(people->currentIndex(), 0);
    EXPECT_EQ(bestShown(), "240 180");

    // The computer's 300 is no one's.
    people->setFocus();
    QTest::keyClick(people, Qt::Key_Down);
    EXPECT_EQ(people->currentText(), "Ann");
    EXPECT_EQ(bestShown(), "250");
    EXPECT_EQ(statistic("Games finished"), "1");
    EXPECT_EQ(best->topLevelItem(0)->text(3), "latest game");
    // Another match while the window is open: Ann is still the one shown.
    records.record({seatOf("Ann", 270, 1, 2), seatOf("Ben", 190, 2, 2)});
    EXPECT_EQ(people->currentText(), "Ann");
    EXPECT_EQ(bestShown(), "270 250");
    EXPECT_EQ(statistic("Games finished"), "2");
}

// Someone who has only played with others: their games show, with no games played alone to
// choose.
TEST_F(Records, APersonWhoNeverPlayedAloneIsShownAtOnce) {
    records.record({seatOf("Ann", 250, 1, 2), seatOf("", 200, 2, 2)});
    show();
    auto* people = part<QComboBox>("recordsPerson");
    EXPECT_TRUE(people->isVisibleTo(window));
    ASSERT_EQ(people->count(), 1);
    EXPECT_EQ(people->currentText(), "Ann");
    EXPECT_FALSE(part("recordsEmpty")->isVisibleTo(window));
    EXPECT_EQ(statistic("Highest total"), "250");
}

// One window at a time: asked for again, the one open comes forward.
TEST_F(Records, TheWindowIsOneAtATime) {
    show();
    RecordsWindow* first = window;
    show();
    EXPECT_EQ(window, first);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window, nullptr);
}

}  // namespace
}  // namespace quibbix
