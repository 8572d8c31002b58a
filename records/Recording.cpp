/*
 * Writes a finished match of one or more games into the SQLite record as one write transaction.
 * The public `record` first refuses a match whose games disagree on the player count or on places.
 * Inside withOpenStore it then takes the write lock and numbers the games after the highest
 * existing id. insertGame writes each row. For a person's game, findPerson first finds or makes
 * their row, and countForPerson adds the game to their statistics and chart block. The first
 * failing SQLite step stops the loop and skips the commit. The single-game overload records its
 * game as a match of one.
 */
#include <sqlite3.h>

#include <utility>

#include "records/OpenStore.h"
#include "records/Schema.h"

namespace quibbix {

using records::boxColumnList;
using records::ChartBlockGames;
using records::failureOf;
using sqlite::Statement;

namespace {

// Why a match cannot be kept as it is: its games must agree on how many played it.
std::optional<RecordsFailure> refusalOf(const std::vector<FinishedGame>& match) {
    // An empty match would mean zero players, so it is refused before the loop.
    if (match.empty()) {
        return RecordsFailure{RecordsProblem::Failed, "a match of no game"};
    }
    // The player count is the size of the match. With three games, each game must say 3 players
    // and a place from 1 to 3.
    const auto players = static_cast<int64_t>(match.size());
    for (const FinishedGame& game : match) {
        if (game.players != players || game.place < 1 || game.place > players) {
            return RecordsFailure{RecordsProblem::Failed,
                                  "a game of " + std::to_string(game.players) +
                                      " players in place " + std::to_string(game.place) +
                                      " among the " + std::to_string(players) +
                                      " games of its match"};
        }
    }
    return std::nullopt;
}

// Write statements end in SQLITE_DONE, and this maps it to SQLITE_OK so callers test one code. Any
// other result, SQLITE_ROW included, passes through as a failure.
int done(int result) {
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// The person's id and how many games they have, their row made at their first game.
int findPerson(sqlite3* db, const std::string& name, int64_t& person, int64_t& games) {
    // The insert does nothing for a name already known. The select below then finds either the old
    // row or the new one, whose counts start at zero.
    Statement add(db,
                  "INSERT INTO person (name, games, total_sum, bonus_games, five_of_a_kind_games) "
                  "VALUES (?, 0, 0, 0, 0) ON CONFLICT (name) DO NOTHING");
    int result = done(add.bind(name).step());
    if (result != SQLITE_OK) {
        return result;
    }
    Statement find(db, "SELECT id, games FROM person WHERE name = ?");
    result = find.bind(name).step();
    if (result != SQLITE_ROW) {
        // A row the insert just ensured but the select cannot find is reported as SQLITE_CORRUPT.
        return result == SQLITE_DONE ? SQLITE_CORRUPT : result;
    }
    person = find.integer(0);
    games = find.integer(1);
    return SQLITE_OK;
}

// A person's game counted in their statistics and their chart's block, as the game is written.
int countForPerson(sqlite3* db, int64_t person, int64_t gamesBefore, const FinishedGame& game) {
    Statement update(db,
                     "UPDATE person SET games = games + 1, total_sum = total_sum + ?, "
                     "bonus_games = bonus_games + ?, "
                     "five_of_a_kind_games = five_of_a_kind_games + ? WHERE id = ?");
    // The bool binds as 1 or 0, so `five_of_a_kind_games` counts games with at least one award,
    // not the awards themselves.
    int result = done(update.bind(game.total)
                          .bind(game.bonus)
                          .bind(game.fiveOfAKindAwards > 0)
                          .bind(person)
                          .step());
    if (result != SQLITE_OK) {
        return result;
    }
    Statement block(db,
                    "INSERT INTO chart_block VALUES (?, ?, 1, ?, ?, ?) "
                    "ON CONFLICT (person, block) DO UPDATE SET games = games + 1, "
                    "total_sum = total_sum + excluded.total_sum, "
                    "lowest = min(lowest, excluded.lowest), "
                    "highest = max(highest, excluded.highest)");
    // The block index comes from the games before this one. Games 0 to 49 fall in block 0, and a
    // person with 120 earlier games adds to block 2. A new block row starts at one game, with the
    // total as its sum, lowest and highest.
    return done(block.bind(person)
                    .bind(gamesBefore / ChartBlockGames)
                    .bind(game.total)
                    .bind(game.total)
                    .bind(game.total)
                    .step());
}

// Writes `game` as game `id` of the match `matchId`; an SQLite result.
int insertGame(sqlite3* db, int64_t id, int64_t matchId, const FinishedGame& game) {
    int64_t person = 0;
    int64_t personGames = 0;
    int result = SQLITE_OK;
    if (!game.computer) {
        result = findPerson(db, game.name, person, personGames);
    }
    if (result != SQLITE_OK) {
        return result;
    }
    // Each comma separates two columns, so one "?" plus one ", ?" per comma gives exactly one
    // placeholder per column.
    const std::string columns =
        "id, match_id, players, place, name, computer, person, person_game, ended_at, total, "
        "bonus" +
        boxColumnList() + ", five_of_a_kind_awards, undo_used, hint_shown";
    std::string values = "?";
    for (char c : columns) {
        values += c == ',' ? ", ?" : "";
    }
    Statement insert(db, "INSERT INTO game (" + columns + ") VALUES (" + values + ")");
    // Values must be bound in the order of `columns`, since binding fills parameters left to
    // right.
    insert.bind(id).bind(matchId).bind(game.players).bind(game.place).bind(game.name);
    if (game.computer) {
        // A person's games are numbered from 1 in order of play, as their chart counts them.
        insert.bind(nameOf(*game.computer)).bindNull().bindNull();
    } else {
        // A person's game has no computer name, and it carries the person's id and their next game
        // number.
        insert.bindNull().bind(person).bind(personGames + 1);
    }
    insert.bind(game.endedAt).bind(game.total).bind(game.bonus);
    for (int64_t points : game.boxes) {
        insert.bind(points);
    }
    insert.bind(game.fiveOfAKindAwards).bind(game.undoUsed).bind(game.hintShown);
    // The person's statistics change only once the game row itself is written.
    result = done(insert.step());
    if (result == SQLITE_OK && !game.computer) {
        result = countForPerson(db, person, personGames, game);
    }
    return result;
}

}  // namespace

RecordsResult<std::vector<int64_t>> RecordStore::record(const std::vector<FinishedGame>& match) {
    if (auto refusal = refusalOf(match)) {
        RecordsResult<std::vector<int64_t>> refused;
        refused.failure = std::move(refusal);
        return refused;
    }
    return withOpenStore<std::vector<int64_t>>(
        [&](std::optional<std::vector<int64_t>>& ids) -> std::optional<RecordsFailure> {
            // The write lock is taken before the highest id is read, so two writers cannot hand
            // out the same ids.
            int result = sqlite::execute(db_, "BEGIN IMMEDIATE");
            int64_t lastId = 0;
            if (result == SQLITE_OK) {
                result = sqlite::queryInteger(db_, "SELECT ifnull(max(id), 0) FROM game", lastId);
            }
            // Numbered in order of play, seat by seat; a match is known by its first game's id.
            const int64_t matchId = lastId + 1;
            std::vector<int64_t> written;
            for (const FinishedGame& game : match) {
                if (result != SQLITE_OK) {
                    break;
                }
                // Ids run on from the highest one. With a highest id of 40, three games get 41, 42
                // and 43, and all three have match id 41.
                written.push_back(lastId + 1 + static_cast<int64_t>(written.size()));
                result = insertGame(db_, written.back(), matchId, game);
            }
            if (result == SQLITE_OK) {
                result = sqlite::execute(db_, "COMMIT");
            }
            // A failure at the begin, at any game or at the commit is returned as the call's
            // failure, and `ids` stays unset.
            if (result != SQLITE_OK) {
                return failureOf(db_, result);
            }
            ids = std::move(written);
            return std::nullopt;
        });
}

RecordsResult<int64_t> RecordStore::record(const FinishedGame& game) {
    RecordsResult<std::vector<int64_t>> recorded = record(std::vector<FinishedGame>{game});
    RecordsResult<int64_t> result;
    if (recorded.value) {
        // A match of one game that was recorded yields exactly one id.
        result.value = recorded.value->front();
    }
    result.failure = std::move(recorded.failure);
    result.keptAside = std::move(recorded.keptAside);
    return result;
}

}  // namespace quibbix
