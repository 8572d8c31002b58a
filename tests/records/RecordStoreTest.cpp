#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "records/RecordStore.h"
#include "tests/records/TestFolders.h"

namespace quibbix {
namespace {

using test::sampleGame;
using test::TemporaryFolder;

FinishedGame gameWithTotal(int64_t total, int64_t seed = 1) {
    FinishedGame game = sampleGame(seed);
    game.total = total;
    return game;
}

std::vector<int64_t> recordAll(RecordStore& store, const std::vector<FinishedGame>& games) {
    std::vector<int64_t> ids;
    for (const FinishedGame& game : games) {
        const auto recorded = store.record(game);
        EXPECT_TRUE(recorded.ok()) << describe(*recorded.failure);
        ids.push_back(recorded.value.value_or(0));
    }
    return ids;
}

TEST(RecordsPath, FollowsXdgDataHomeOrHome) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/ann", "/data/quibbix/records.sqlite"},
        {nullptr, "/home/ann", "/home/ann/.local/share/quibbix/records.sqlite"},
        {"", "/home/ann", "/home/ann/.local/share/quibbix/records.sqlite"},
        // XDG's base directories take no relative path.
        {"data", "/home/ann", "/home/ann/.local/share/quibbix/records.sqlite"},
        {nullptr, nullptr, ""},
        {nullptr, "home/ann", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.dataHome ? c.dataHome : "(unset)") +
                     " HOME=" + (c.home ? c.home : "(unset)"));
        const auto path = defaultRecordsPath([&](const char* name) -> const char* {
            return std::string(name) == "XDG_DATA_HOME" ? c.dataHome
                   : std::string(name) == "HOME"        ? c.home
                                                        : nullptr;
        });
        EXPECT_EQ(path, std::filesystem::path(c.expected));
    }
}

TEST(RecordStore, TouchesNothingUntilAGameIsRecordedOrTheRecordIsRead) {
    TemporaryFolder folder;
    const auto path = folder.path() / "quibbix" / "records.sqlite";
    {
        RecordStore store(path);
        EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
    }
    RecordStore store(path);
    ASSERT_TRUE(store.summary().ok());
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST(RecordStore, KeepsEveryFieldOfAGameAcrossStores) {
    TemporaryFolder folder;
    const auto path = folder.path() / "records.sqlite";
    std::vector<FinishedGame> games{sampleGame(1), sampleGame(2), sampleGame(3)};
    games[1].undoUsed = true;
    games[1].hintShown = false;
    games[2].undoUsed = false;
    games[2].hintShown = true;
    games[2].boxes[Box::FiveOfAKind] = 1450;  // fifteen awards
    games[2].fiveOfAKindAwards = 15;
    {
        RecordStore store(path);
        EXPECT_EQ(recordAll(store, games), (std::vector<int64_t>{1, 2, 3}));
    }
    RecordStore store(path);
    for (std::size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE(i);
        const auto found = store.game(static_cast<int64_t>(i) + 1);
        ASSERT_TRUE(found.ok());
        EXPECT_EQ(*found.value, games[i]);
    }
    const auto missing = store.game(4);
    EXPECT_FALSE(missing.value);
    EXPECT_FALSE(missing.failure);
}

TEST(RecordStore, EmptyRecordShowsNothing) {
    TemporaryFolder folder;
    RecordStore store(folder.path() / "records.sqlite");
    const auto summary = store.summary();
    ASSERT_TRUE(summary.ok());
    EXPECT_TRUE(summary.value->bestTen.empty());
    EXPECT_TRUE(summary.value->chart.empty());
    EXPECT_EQ(summary.value->statistics, RecordsStatistics{});
    EXPECT_FALSE(store.placeOf(1).value);
}

TEST(RecordStore, BestTenAreTheHighestTotalsWithTheEarlierOfEqualOnesFirst) {
    TemporaryFolder folder;
    RecordStore store(folder.path() / "records.sqlite");
    const std::vector<int64_t> totals{120, 300, 180, 250, 250, 90, 310, 200, 205, 199, 260, 250};
    std::vector<FinishedGame> games;
    for (std::size_t i = 0; i < totals.size(); ++i) {
        games.push_back(gameWithTotal(totals[i], static_cast<int64_t>(i)));
    }
    recordAll(store, games);
    const auto summary = store.summary();
    ASSERT_TRUE(summary.ok());
    std::vector<std::pair<int64_t, int64_t>> idAndTotal;
    for (const BestGame& best : summary.value->bestTen) {
        idAndTotal.emplace_back(best.gameId, best.total);
        const FinishedGame& game = games[static_cast<std::size_t>(best.gameId - 1)];
        EXPECT_EQ(best.endedAt, game.endedAt);
        EXPECT_EQ(best.undoUsed, game.undoUsed);
        EXPECT_EQ(best.hintShown, game.hintShown);
        // The twelfth game, the latest, is the only one marked.
        EXPECT_EQ(best.latest, best.gameId == 12);
    }
    const std::vector<std::pair<int64_t, int64_t>> expected{
        {7, 310},  {2, 300}, {11, 260}, {4, 250},  {5, 250},
        {12, 250}, {9, 205}, {8, 200},  {10, 199}, {3, 180}};
    EXPECT_EQ(idAndTotal, expected);
}

TEST(RecordStore, LatestGameBelowTheBestTenIsNotMarked) {
    TemporaryFolder folder;
    RecordStore store(folder.path() / "records.sqlite");
    std::vector<FinishedGame> games;
    for (int i = 0; i < 11; ++i) {
        games.push_back(gameWithTotal(300 - i));
    }
    recordAll(store, games);
    const auto summary = store.summary();
    ASSERT_TRUE(summary.ok());
    ASSERT_EQ(summary.value->bestTen.size(), 10U);
    for (const BestGame& best : summary.value->bestTen) {
        EXPECT_FALSE(best.latest) << best.gameId;
    }
}

TEST(RecordStore, StatisticsCountBonusAndFiveOfAKindGames) {
    TemporaryFolder folder;
    RecordStore store(folder.path() / "records.sqlite");
    struct Game {
        int64_t total;
        bool bonus;
        int64_t fiveOfAKindAwards;
    };
    const Game played[] = {{150, false, 0}, {280, true, 1}, {201, true, 0}, {330, false, 3}};
    for (const Game& g : played) {
        FinishedGame game = gameWithTotal(g.total);
        game.bonus = g.bonus;
        game.fiveOfAKindAwards = g.fiveOfAKindAwards;
        ASSERT_TRUE(store.record(game).ok());
    }
    const auto summary = store.summary();
    ASSERT_TRUE(summary.ok());
    const RecordsStatistics expected{4, (150 + 280 + 201 + 330) / 4.0, 330, 2, 2};
    EXPECT_EQ(summary.value->statistics, expected);
}

TEST(RecordStore, PlaceCountsOnlyHigherTotals) {
    TemporaryFolder folder;
    RecordStore store(folder.path() / "records.sqlite");
    recordAll(store, {gameWithTotal(200), gameWithTotal(250), gameWithTotal(250),
                      gameWithTotal(180), gameWithTotal(251)});
    const std::map<int64_t, int64_t> placeOfGame{{1, 4}, {2, 2}, {3, 2}, {4, 5}, {5, 1}};
    for (const auto& [id, place] : placeOfGame) {
        SCOPED_TRACE(id);
        const auto found = store.placeOf(id);
        ASSERT_TRUE(found.ok());
        EXPECT_EQ(*found.value, place);
    }
    const auto unknown = store.placeOf(6);
    EXPECT_FALSE(unknown.value);
    EXPECT_FALSE(unknown.failure);
}

// Each point covers a run of games next to the one before, all games once, with the run's
// average, lowest and highest.
TEST(RecordStore, ChartCoversEveryGameInOrderWithinItsPoints) {
    struct Case {
        int games;
        int points;
    };
    // Up to 50 games a point the chart is made game by game, beyond from blocks of 50 games.
    const Case cases[] = {{1, 5},  {4, 4},   {4, 10},  {10, 3},  {11, 4},
                          {23, 5}, {23, 22}, {100, 2}, {101, 2}, {251, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.games) + " games in at most " + std::to_string(c.points));
        TemporaryFolder folder;
        RecordStore store(folder.path() / "records.sqlite");
        std::vector<int64_t> totals;
        for (int i = 0; i < c.games; ++i) {
            totals.push_back((i * 37) % 101 + 100);
            ASSERT_TRUE(store.record(gameWithTotal(totals.back())).ok());
        }
        const auto summary = store.summary(c.points);
        ASSERT_TRUE(summary.ok());
        const auto& chart = summary.value->chart;
        EXPECT_EQ(chart.size(), static_cast<std::size_t>(std::min(c.games, c.points)));
        int64_t next = 1;
        for (const ChartPoint& point : chart) {
            ASSERT_EQ(point.firstGame, next);
            ASSERT_GE(point.lastGame, point.firstGame);
            const auto first = totals.begin() + point.firstGame - 1;
            const auto last = totals.begin() + point.lastGame;
            const double sum = static_cast<double>(std::accumulate(first, last, int64_t{0}));
            EXPECT_DOUBLE_EQ(point.average,
                             sum / static_cast<double>(point.lastGame - point.firstGame + 1));
            EXPECT_EQ(point.lowest, *std::min_element(first, last));
            EXPECT_EQ(point.highest, *std::max_element(first, last));
            next = point.lastGame + 1;
        }
        EXPECT_EQ(next, c.games + 1);
    }
}

}  // namespace
}  // namespace quibbix
