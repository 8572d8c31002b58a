/*
 * Tests RecordStore's behaviour on healthy records. It covers where the record lives by default,
 * when the file is created, and that games read back field for field. It also covers the best ten,
 * statistics, places and charts, matches of several players, and per-person summaries. Most tests
 * record games through recordAll or matchOf into a fresh temporary folder, then compare summary(),
 * game(), placeOf() and people() with values worked out by hand. matchOfEachGame reads the game
 * table directly to check how games are grouped into matches.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/RecordStore.h"
#include "tests/records/TestFolders.h"

namespace quibbix {
namespace {

using test::sampleGame;
using test::TemporaryFolder;

// The seed decides the rest of the sample game; tests that rank or chart games set only the total.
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
        // A failed record still adds an id, 0, so that ids stay at the same positions as the
        // games.
        ids.push_back(recorded.value.value_or(0));
    }
    return ids;
}

// defaultRecordsPath is given a lookup in place of the environment, so every case runs without
// touching the process's real variables.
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
        // Returns the case's value for XDG_DATA_HOME or HOME, and null (unset) for any other name.
        const auto path = defaultRecordsPath([&](const char* name) -> const char* {
            return std::string(name) == "XDG_DATA_HOME" ? c.dataHome
                   : std::string(name) == "HOME"        ? c.home
                                                        : nullptr;
        });
        EXPECT_EQ(path, std::filesystem::path(c.expected));
    }
}

// Constructing a store must not create its folder; the first summary() creates both the folder and
// the file.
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

// Every game is written by one store and read back by another, so the values must come from the
// file and not from memory.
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
    // An absent game has neither a value nor a failure, which is how callers tell "no such game"
    // from an error.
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
    // With no games there is no place to give, and no failure either.
    EXPECT_FALSE(store.placeOf(1).value);
}

// Seeds 0 to 11 give ids 1 to 12 in order. The three totals of 250 (ids 4, 5 and 12) rank by id,
// and the two lowest, 90 and 120, fall out.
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
        // Game ids start at 1, so game id n is at games[n - 1].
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

// Totals 300 down to 290: the eleventh and latest game, 290, is below all the others, so none of
// the ten shown is marked as latest.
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
    // In order: games, average, best, bonus games, and games with any five-of-a-kind award. Two
    // games have awards (1 and 3), so the last field counts games, not the 4 awards.
    const RecordsStatistics expected{4, (150 + 280 + 201 + 330) / 4.0, 330, 2, 2};
    EXPECT_EQ(summary.value->statistics, expected);
}

// A place is one more than the number of strictly higher totals. Game 1 (200) has 250, 250 and 251
// above it, which gives place 4. The two 250s share place 2.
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
            // Totals from 100 to 200 that rise and fall, so that each point's lowest and highest
            // differ from its first and last games.
            totals.push_back((i * 37) % 101 + 100);
            ASSERT_TRUE(store.record(gameWithTotal(totals.back())).ok());
        }
        const auto summary = store.summary(c.points);
        ASSERT_TRUE(summary.ok());
        const auto& chart = summary.value->chart;
        // With fewer games than points there is one point per game; otherwise the chart uses every
        // point it is allowed.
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
        // The points ran through the last game, so no game was left out at the end.
        EXPECT_EQ(next, c.games + 1);
    }
}

// One player's seat in a match: a person's name, or a computer's level.
struct Seat {
    std::string name;
    std::optional<ComputerLevel> computer;
    int64_t total;
    int64_t place;
};

// The seed rises by one per seat so the games differ; every game carries the match's number of
// players.
std::vector<FinishedGame> matchOf(const std::vector<Seat>& seats, int64_t seed) {
    std::vector<FinishedGame> match;
    for (const Seat& seat : seats) {
        FinishedGame game = gameWithTotal(seat.total, seed++);
        game.name = seat.name;
        game.computer = seat.computer;
        game.place = seat.place;
        game.players = static_cast<int64_t>(seats.size());
        match.push_back(game);
    }
    return match;
}

// Reduces the best ten to id and total pairs, for comparing against hand-made lists.
std::vector<std::pair<int64_t, int64_t>> bestIdsAndTotals(const RecordsSummary& summary) {
    std::vector<std::pair<int64_t, int64_t>> best;
    for (const BestGame& game : summary.bestTen) {
        best.emplace_back(game.gameId, game.total);
    }
    return best;
}

// The match each game belongs to, read as an outsider would.
std::map<int64_t, int64_t> matchOfEachGame(const std::filesystem::path& path) {
    std::map<int64_t, int64_t> matches;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT id, match_id FROM game", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
        matches[sqlite3_column_int64(select, 0)] = sqlite3_column_int64(select, 1);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return matches;
}

TEST(RecordStore, MatchKeepsEachPlayersGameUnderTheirName) {
    TemporaryFolder folder;
    const auto path = folder.path() / "records.sqlite";
    RecordStore store(path);
    const std::vector<std::vector<Seat>> matches{
        {{"Ann", {}, 250, 1}, {"Ben", {}, 250, 1}, {"", ComputerLevel::Strong, 200, 3}},
        {{"Ben", {}, 180, 3}, {"", ComputerLevel::Perfect, 320, 1}, {"Ann", {}, 210, 2}},
        {{"Ann", {}, 300, 1}, {"", ComputerLevel::Beginner, 120, 2}},
    };
    std::vector<FinishedGame> played;
    std::vector<int64_t> ids;
    for (const auto& seats : matches) {
        // The running count of games played serves as the seed, so no two games share a seed.
        const auto match = matchOf(seats, static_cast<int64_t>(played.size()));
        const auto recorded = store.record(match);
        ASSERT_TRUE(recorded.ok()) << describe(*recorded.failure);
        ids.insert(ids.end(), recorded.value->begin(), recorded.value->end());
        played.insert(played.end(), match.begin(), match.end());
    }
    // The one person of a game played alone is no one of the matches.
    played.push_back(gameWithTotal(400, 99));
    ids.push_back(store.record(played.back()).value.value_or(0));
    ASSERT_EQ(ids, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (std::size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(ids[i]));
        EXPECT_EQ(store.game(ids[i]).value, played[i]);
    }
    // A match is identified by the id of its first game; the game played alone is a match of its
    // own, 9.
    const std::map<int64_t, int64_t> matchOfGame{{1, 1}, {2, 1}, {3, 1}, {4, 4}, {5, 4},
                                                 {6, 4}, {7, 7}, {8, 7}, {9, 9}};
    EXPECT_EQ(matchOfEachGame(path), matchOfGame);
    EXPECT_EQ(store.people().value, (std::vector<std::string>{"", "Ann", "Ben"}));

    struct Person {
        std::string name;
        std::vector<std::pair<int64_t, int64_t>> bestTen;  // id and total
        int64_t latest;
        RecordsStatistics statistics;
    };
    // A computer's games, 320 the best of all, are in no one's.
    const Person people[] = {
        {"Ann", {{7, 300}, {1, 250}, {6, 210}}, 7, {3, (250 + 210 + 300) / 3.0, 300, 0, 0}},
        {"Ben", {{2, 250}, {4, 180}}, 4, {2, (250 + 180) / 2.0, 250, 0, 0}},
        {"", {{9, 400}}, 9, {1, 400, 400, 0, 0}},
    };
    for (const Person& person : people) {
        SCOPED_TRACE("person \"" + person.name + "\"");
        const auto summary = store.summary(person.name);
        ASSERT_TRUE(summary.ok());
        EXPECT_EQ(bestIdsAndTotals(*summary.value), person.bestTen);
        for (const BestGame& best : summary.value->bestTen) {
            EXPECT_EQ(best.latest, best.gameId == person.latest) << best.gameId;
        }
        // The samples' bonus and fives of a kind follow their seeds; the rest is the table's.
        RecordsStatistics statistics = summary.value->statistics;
        statistics.bonusGames = 0;
        statistics.fiveOfAKindGames = 0;
        EXPECT_EQ(statistics, person.statistics);
        // Each person's chart counts their own games from the first.
        ASSERT_EQ(summary.value->chart.size(), person.bestTen.size());
        EXPECT_EQ(summary.value->chart.back().lastGame,
                  static_cast<int64_t>(person.bestTen.size()));
    }
    // A name with no games gives an empty summary, not a failure.
    const auto nobody = store.summary("Cleo");
    ASSERT_TRUE(nobody.ok());
    EXPECT_TRUE(nobody.value->bestTen.empty());
    EXPECT_EQ(nobody.value->statistics, RecordsStatistics{});

    // Among the person's own games; a computer's game has none.
    const std::map<int64_t, std::optional<int64_t>> placeOfGame{
        {1, 2}, {2, 1}, {3, std::nullopt}, {4, 2}, {5, std::nullopt}, {6, 3}, {7, 1}, {9, 1}};
    for (const auto& [id, place] : placeOfGame) {
        SCOPED_TRACE(id);
        const auto found = store.placeOf(id);
        EXPECT_FALSE(found.failure);
        EXPECT_EQ(found.value, place);
    }
}

TEST(RecordStore, PersonsChartAndBonusCountOnlyTheirGames) {
    TemporaryFolder folder;
    RecordStore store(folder.path() / "records.sqlite");
    // Over a hundred games each, so that the chart of two points is made from the blocks.
    std::vector<int64_t> annTotals;
    for (int i = 0; i < 120; ++i) {
        // Ann scores 100 + i and always loses to a computer scoring 400 with bonus and two awards.
        // None of those extras may reach Ann's figures.
        auto match = matchOf({{"Ann", {}, 100 + i, 2}, {"", ComputerLevel::Casual, 400, 1}}, i);
        match[0].bonus = i % 4 == 0;
        match[0].fiveOfAKindAwards = i % 5 == 0 ? 1 : 0;
        match[1].bonus = true;
        match[1].fiveOfAKindAwards = 2;
        annTotals.push_back(match[0].total);
        ASSERT_TRUE(store.record(match).ok());
    }
    // A game of the unnamed person at 50, which must not appear in Ann's summary.
    ASSERT_TRUE(store.record(gameWithTotal(50)).ok());
    const auto summary = store.summary("Ann", 2);
    ASSERT_TRUE(summary.ok());
    // Ann's 120 totals run from 100 to 219, averaging 159.5. A bonus on every fourth game (i % 4
    // == 0) gives 30, and an award on every fifth gives 24.
    EXPECT_EQ(summary.value->statistics, (RecordsStatistics{120, 159.5, 219, 30, 24}));
    // The first point is games 1 to 100 (totals 100 to 199); the second is the remaining 20 (200
    // to 219).
    const std::vector<ChartPoint> chart{{1, 100, 149.5, 100, 199}, {101, 120, 209.5, 200, 219}};
    EXPECT_EQ(summary.value->chart, chart);
}

TEST(RecordStore, MatchIsRecordedWholeOrNotAtAll) {
    struct Case {
        std::string name;
        std::vector<FinishedGame> match;
    };
    auto ofPlayers = [](std::vector<FinishedGame> match, int64_t players) {
        for (FinishedGame& game : match) {
            game.players = players;
        }
        return match;
    };
    auto placed = [](std::vector<FinishedGame> match, int64_t place) {
        match.back().place = place;
        return match;
    };
    const auto two = matchOf({{"Ann", {}, 200, 1}, {"Ben", {}, 150, 2}}, 1);
    // Each of these matches is rejected before anything is written: empty, fewer games than
    // players, a lone game of a two-player match, a place of 0, or a place past the number of
    // players.
    const Case refused[] = {
        {"no game", {}},
        {"two games of a match of three", ofPlayers(two, 3)},
        {"a game of two played alone", {ofPlayers(two, 2)[0]}},
        {"place 0", placed(two, 0)},
        {"third of two", placed(two, 3)},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        RecordStore store(folder.path() / "records.sqlite");
        const auto recorded = store.record(c.match);
        EXPECT_FALSE(recorded.ok());
        ASSERT_TRUE(recorded.failure);
        EXPECT_EQ(recorded.failure->why, RecordsProblem::Failed);
        // No name is listed, so not even the first game of a refused match reached the file.
        EXPECT_EQ(store.people().value, std::vector<std::string>{});
    }

    // A game the file refuses part-way through the match (a trigger another program left in it)
    // takes the match's earlier games back with it.
    TemporaryFolder folder;
    const auto path = folder.path() / "records.sqlite";
    RecordStore store(path);
    ASSERT_TRUE(store.record(matchOf({{"Ann", {}, 180, 1}, {"Cleo", {}, 100, 2}}, 1)).ok());
    // The test's own connection adds a trigger behind the store's back, as another program could.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const auto run = [&](const char* sql) {
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
    };
    run("CREATE TRIGGER no_ben BEFORE INSERT ON game WHEN new.name = 'Ben' "
        "BEGIN SELECT raise(ABORT, 'no Ben'); END");
    // Ann's insert succeeds and Ben's is aborted by the trigger, so the whole match must roll
    // back.
    const auto recorded = store.record(two);
    EXPECT_FALSE(recorded.ok());
    EXPECT_FALSE(recorded.keptAside);
    // Only the first match's players remain; Ann still has her one earlier game, and no game 3
    // exists.
    EXPECT_EQ(store.people().value, (std::vector<std::string>{"Ann", "Cleo"}));
    EXPECT_EQ(store.summary("Ann").value->statistics.gamesFinished, 1);
    EXPECT_FALSE(store.game(3).value);
    run("DROP TRIGGER no_ben");
    sqlite3_close(db);
    const auto again = store.record(two);
    ASSERT_TRUE(again.ok());
    // The rolled-back attempt used up no ids: the retried match takes 3 and 4.
    EXPECT_EQ(*again.value, (std::vector<int64_t>{3, 4}));
    EXPECT_EQ(bestIdsAndTotals(*store.summary("Ann").value),
              (std::vector<std::pair<int64_t, int64_t>>{{3, 200}, {1, 180}}));
}

}  // namespace
}  // namespace quibbix
