#include <sqlite3.h>

#include <utility>

#include "records/Chart.h"
#include "records/OpenStore.h"
#include "records/Schema.h"

namespace quibbix {

using records::boxColumnList;
using records::failureOf;
using records::readChart;
using sqlite::Statement;

namespace {

int readStatistics(sqlite3* db, RecordsStatistics& statistics) {
    Statement totals(db,
                     "SELECT games, total_sum, bonus_games, five_of_a_kind_games, "
                     "(SELECT ifnull(max(total), 0) FROM game) FROM totals");
    const int result = totals.step();
    if (result != SQLITE_ROW) {
        return result == SQLITE_DONE ? SQLITE_CORRUPT : result;
    }
    statistics.gamesFinished = totals.integer(0);
    if (statistics.gamesFinished > 0) {
        statistics.average =
            static_cast<double>(totals.integer(1)) / static_cast<double>(statistics.gamesFinished);
    }
    statistics.bonusGames = totals.integer(2);
    statistics.fiveOfAKindGames = totals.integer(3);
    statistics.best = totals.integer(4);
    return SQLITE_OK;
}

int readBestTen(sqlite3* db, int64_t latest, std::vector<BestGame>& bestTen) {
    Statement best(db,
                   "SELECT id, ended_at, total, undo_used, hint_shown FROM game "
                   "ORDER BY total DESC, id ASC LIMIT 10");
    int result;
    while ((result = best.step()) == SQLITE_ROW) {
        bestTen.push_back({best.integer(0), best.integer(1), best.integer(2), best.integer(3) != 0,
                           best.integer(4) != 0, best.integer(0) == latest});
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace

RecordsResult<RecordsSummary> RecordStore::summary(int chartPoints) {
    return withOpenStore<RecordsSummary>(
        [&](std::optional<RecordsSummary>& read) -> std::optional<RecordsFailure> {
            RecordsSummary summary;
            // One read transaction: the three parts agree with each other.
            int result = sqlite::execute(db_, "BEGIN");
            if (result == SQLITE_OK) {
                result = readStatistics(db_, summary.statistics);
            }
            if (result == SQLITE_OK) {
                result = readBestTen(db_, summary.statistics.gamesFinished, summary.bestTen);
            }
            if (result == SQLITE_OK) {
                result =
                    readChart(db_, summary.statistics.gamesFinished, chartPoints, summary.chart);
            }
            if (result == SQLITE_OK) {
                result = sqlite::execute(db_, "COMMIT");
            }
            if (result != SQLITE_OK) {
                return failureOf(db_, result);
            }
            read = std::move(summary);
            return std::nullopt;
        });
}

RecordsResult<int64_t> RecordStore::placeOf(int64_t gameId) {
    return withOpenStore<int64_t>(
        [&](std::optional<int64_t>& place) -> std::optional<RecordsFailure> {
            Statement statement(db_,
                                "SELECT (SELECT count(*) FROM game WHERE total > chosen.total) + 1 "
                                "FROM game AS chosen WHERE chosen.id = ?");
            const int result = statement.bind(gameId).step();
            if (result == SQLITE_ROW) {
                place = statement.integer(0);
            } else if (result != SQLITE_DONE) {
                return failureOf(db_, result);
            }
            return std::nullopt;
        });
}

RecordsResult<FinishedGame> RecordStore::game(int64_t gameId) {
    return withOpenStore<FinishedGame>(
        [&](std::optional<FinishedGame>& found) -> std::optional<RecordsFailure> {
            Statement statement(db_, "SELECT ended_at, total, bonus" + boxColumnList() +
                                         ", five_of_a_kind_awards, undo_used, hint_shown "
                                         "FROM game WHERE id = ?");
            const int result = statement.bind(gameId).step();
            if (result == SQLITE_DONE) {
                return std::nullopt;
            }
            if (result != SQLITE_ROW) {
                return failureOf(db_, result);
            }
            FinishedGame game;
            int column = 0;
            game.endedAt = statement.integer(column++);
            game.total = statement.integer(column++);
            game.bonus = statement.integer(column++) != 0;
            for (int64_t& points : game.boxes) {
                points = statement.integer(column++);
            }
            game.fiveOfAKindAwards = statement.integer(column++);
            game.undoUsed = statement.integer(column++) != 0;
            game.hintShown = statement.integer(column++) != 0;
            found = game;
            return std::nullopt;
        });
}

}  // namespace quibbix
