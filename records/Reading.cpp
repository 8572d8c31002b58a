/*
 * Answers the record's read calls: a person's summary, the people with games, a game's place and a
 * recorded game. Each call passes a lambda to withOpenStore, which opens the record and, on a
 * first failure that is the file's fault, keeps the file aside and runs the lambda once more on a
 * new record. The lambda returns a failure or fills its optional; leaving the optional empty with
 * no failure means nothing was found. summary reads the person's row, the statistics, the best ten
 * and the chart inside one transaction.
 */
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

// A person's row: their id (0 when they have no game yet) and the sums of their games.
struct Person {
    // Zero doubles as "not found", since readPerson leaves the row untouched when no person has
    // the name.
    int64_t id = 0;
    int64_t games = 0;
    int64_t totalSum = 0;
    int64_t bonusGames = 0;
    int64_t fiveOfAKindGames = 0;
};

// A missing person is SQLITE_OK with `person` unchanged, so the caller tells the case by its id of
// 0.
int readPerson(sqlite3* db, std::string_view name, Person& person) {
    Statement row(db,
                  "SELECT id, games, total_sum, bonus_games, five_of_a_kind_games FROM person "
                  "WHERE name = ?");
    const int result = row.bind(name).step();
    if (result == SQLITE_ROW) {
        person = {row.integer(0), row.integer(1), row.integer(2), row.integer(3), row.integer(4)};
    }
    return result == SQLITE_ROW || result == SQLITE_DONE ? SQLITE_OK : result;
}

// The average is set only with games, avoiding a division by zero: a total sum of 450 over 3 games
// gives 150.0.
int readStatistics(sqlite3* db, const Person& person, RecordsStatistics& statistics) {
    statistics.gamesFinished = person.games;
    if (person.games > 0) {
        statistics.average =
            static_cast<double>(person.totalSum) / static_cast<double>(person.games);
    }
    statistics.bonusGames = person.bonusGames;
    statistics.fiveOfAKindGames = person.fiveOfAKindGames;
    // An aggregate always yields one row, and ifnull turns "no games" into 0.
    Statement best(db, "SELECT ifnull(max(total), 0) FROM game WHERE person = ?");
    const int result = best.bind(person.id).step();
    if (result != SQLITE_ROW) {
        // No row at all is treated as SQLITE_CORRUPT, which failureOf sorts as Damaged, so the
        // file is then kept aside.
        return result == SQLITE_DONE ? SQLITE_CORRUPT : result;
    }
    statistics.best = best.integer(0);
    return SQLITE_OK;
}

int readBestTen(sqlite3* db, const Person& person, std::vector<BestGame>& bestTen) {
    Statement best(db,
                   "SELECT id, ended_at, total, undo_used, hint_shown, person_game FROM game "
                   "WHERE person = ? ORDER BY total DESC, id ASC LIMIT 10");
    best.bind(person.id);
    int result;
    while ((result = best.step()) == SQLITE_ROW) {
        // A game is the latest when its person_game equals the person's game count: with 12 games,
        // the game numbered 12 is marked.
        bestTen.push_back({best.integer(0), best.integer(1), best.integer(2), best.integer(3) != 0,
                           best.integer(4) != 0, best.integer(5) == person.games});
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace

RecordsResult<RecordsSummary> RecordStore::summary(int chartPoints) {
    // LonePerson is the empty name under which one-player games are kept.
    return summary(LonePerson, chartPoints);
}

RecordsResult<RecordsSummary> RecordStore::summary(std::string_view person, int chartPoints) {
    return withOpenStore<RecordsSummary>(
        [&](std::optional<RecordsSummary>& read) -> std::optional<RecordsFailure> {
            RecordsSummary summary;
            Person row;
            // One read transaction: the three parts agree with each other.
            int result = sqlite::execute(db_, "BEGIN");
            if (result == SQLITE_OK) {
                result = readPerson(db_, person, row);
            }
            // A person with no row skips the reads and commits, giving an empty summary with zero
            // statistics as a value, not a failure.
            if (result == SQLITE_OK && row.id != 0) {
                result = readStatistics(db_, row, summary.statistics);
                if (result == SQLITE_OK) {
                    result = readBestTen(db_, row, summary.bestTen);
                }
                if (result == SQLITE_OK) {
                    result = readChart(db_, row.id, row.games, chartPoints, summary.chart);
                }
            }
            if (result == SQLITE_OK) {
                result = sqlite::execute(db_, "COMMIT");
            }
            // withOpenStore rolls back the still-open transaction when a failure comes after
            // BEGIN.
            if (result != SQLITE_OK) {
                return failureOf(db_, result);
            }
            read = std::move(summary);
            return std::nullopt;
        });
}

RecordsResult<std::vector<std::string>> RecordStore::people() {
    return withOpenStore<std::vector<std::string>>(
        [&](std::optional<std::vector<std::string>>& read) -> std::optional<RecordsFailure> {
            // The lone person's empty name sorts first, and only people with at least one game are
            // listed.
            Statement names(db_, "SELECT name FROM person WHERE games > 0 ORDER BY name");
            std::vector<std::string> people;
            int result;
            while ((result = names.step()) == SQLITE_ROW) {
                people.push_back(names.text(0));
            }
            // Anything but SQLITE_DONE after the rows ends the read, and no names are returned.
            if (result != SQLITE_DONE) {
                return failureOf(db_, result);
            }
            read = std::move(people);
            return std::nullopt;
        });
}

// The place is one more than the count of the person's games with a higher total: totals 90, 80,
// 80 and 70 give places 1, 2, 2 and 4.
RecordsResult<int64_t> RecordStore::placeOf(int64_t gameId) {
    return withOpenStore<int64_t>(
        [&](std::optional<int64_t>& place) -> std::optional<RecordsFailure> {
            // Among the same person's games; a computer's game has no person and so no place.
            Statement statement(db_,
                                "SELECT (SELECT count(*) FROM game WHERE person = chosen.person "
                                "AND total > chosen.total) + 1 "
                                "FROM game AS chosen WHERE chosen.id = ? "
                                "AND chosen.person IS NOT NULL");
            const int result = statement.bind(gameId).step();
            // No row means no such game or a computer's game, which leaves `place` empty with no
            // failure.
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
            // The column order must match the reads below; boxColumnList must supply exactly as
            // many columns as game.boxes has entries, between bonus and five_of_a_kind_awards.
            Statement statement(db_,
                                "SELECT name, computer, place, players, ended_at, total, "
                                "bonus" +
                                    boxColumnList() +
                                    ", five_of_a_kind_awards, undo_used, hint_shown "
                                    "FROM game WHERE id = ?");
            const int result = statement.bind(gameId).step();
            // A missing game is no failure; `found` stays empty.
            if (result == SQLITE_DONE) {
                return std::nullopt;
            }
            if (result != SQLITE_ROW) {
                return failureOf(db_, result);
            }
            FinishedGame game;
            int column = 0;
            game.name = statement.text(column++);
            // A NULL computer level marks a person's game, and game.computer keeps its default.
            if (!statement.isNull(column)) {
                const std::string level = statement.text(column);
                game.computer = computerLevelNamed(level);
                if (!game.computer) {
                    // Not the file's fault: the other games are still good.
                    return RecordsFailure{RecordsProblem::Failed,
                                          "game " + std::to_string(gameId) +
                                              " was played by a computer of an unknown level, " +
                                              level};
                }
            }
            // The column is advanced even for NULL, so later indices stay in step.
            ++column;
            game.place = statement.integer(column++);
            game.players = statement.integer(column++);
            game.endedAt = statement.integer(column++);
            game.total = statement.integer(column++);
            game.bonus = statement.integer(column++) != 0;
            // Each box takes the next column in turn, as listed by boxColumnList.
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
