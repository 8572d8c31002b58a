#include "records/Schema.h"

#include <sqlite3.h>

#include <array>
#include <string_view>

#include "records/Failure.h"
#include "records/RecordStore.h"
#include "records/Sqlite.h"

namespace quibbix {

using records::failureOf;
using sqlite::Statement;

namespace {

// "QBIX" in the file's header: a file with another id belongs to another program.
constexpr int64_t ApplicationId = 0x51424958;

// The columns of the boxes, top to bottom; part of schema version 1 and kept by version 2.
constexpr std::array<std::string_view, BoxCount> BoxColumns{
    "ones",           "twos",          "threes",        "fours",      "fives",
    "sixes",          "three_of_kind", "four_of_kind",  "full_house", "small_straight",
    "large_straight", "chance",        "five_of_a_kind"};

std::string schemaVersion1() {
    std::string boxes;
    for (std::string_view column : BoxColumns) {
        boxes += std::string(column) + " INTEGER NOT NULL, ";
    }
    // `totals` keeps the sums the statistics need in one row, and `chart_block` the sum, lowest
    // and highest total of each run of ChartBlockGames games, both updated in each game's
    // transaction, so that reading them does not read every game.
    return "CREATE TABLE game (id INTEGER PRIMARY KEY, ended_at INTEGER NOT NULL, "
           "total INTEGER NOT NULL, bonus INTEGER NOT NULL, " +
           boxes +
           "five_of_a_kind_awards INTEGER NOT NULL, undo_used INTEGER NOT NULL, "
           "hint_shown INTEGER NOT NULL);"
           "CREATE INDEX game_by_total ON game (total);"
           "CREATE TABLE totals (games INTEGER NOT NULL, total_sum INTEGER NOT NULL, "
           "bonus_games INTEGER NOT NULL, five_of_a_kind_games INTEGER NOT NULL);"
           "INSERT INTO totals VALUES (0, 0, 0, 0);"
           "CREATE TABLE chart_block (block INTEGER PRIMARY KEY, games INTEGER NOT NULL, "
           "total_sum INTEGER NOT NULL, lowest INTEGER NOT NULL, highest INTEGER NOT NULL);";
}

// Games of several players, each kept with who played it. The statistics of version 1's `totals`
// move to one row per person in `person`, and `chart_block` keeps blocks per person: a person's
// statistics and chart still read no game one by one. A person's games are numbered from 1 in
// order of play (`person_game`), as the chart counts them; a computer's game has no person. The
// games of a version-1 file are the one person's games of games played alone, each a match of its
// own.
std::string schemaVersion2() {
    std::string boxes;
    for (std::string_view column : BoxColumns) {
        boxes += std::string(column) + " INTEGER NOT NULL, ";
    }
    return "CREATE TABLE person (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, "
           "games INTEGER NOT NULL, total_sum INTEGER NOT NULL, bonus_games INTEGER NOT NULL, "
           "five_of_a_kind_games INTEGER NOT NULL);"
           "INSERT INTO person SELECT 1, '', games, total_sum, bonus_games, five_of_a_kind_games "
           "FROM totals;"
           "DROP TABLE totals;"
           "DROP INDEX game_by_total;"
           "ALTER TABLE game RENAME TO game_version_1;"
           "CREATE TABLE game (id INTEGER PRIMARY KEY, match_id INTEGER NOT NULL, "
           "players INTEGER NOT NULL, place INTEGER NOT NULL, name TEXT NOT NULL, computer TEXT, "
           "person INTEGER REFERENCES person (id), person_game INTEGER, "
           "ended_at INTEGER NOT NULL, total INTEGER NOT NULL, bonus INTEGER NOT NULL, " +
           boxes +
           "five_of_a_kind_awards INTEGER NOT NULL, undo_used INTEGER NOT NULL, "
           "hint_shown INTEGER NOT NULL, "
           "CHECK ((person IS NULL) = (computer IS NOT NULL)), "
           "CHECK ((person IS NULL) = (person_game IS NULL)));"
           "INSERT INTO game SELECT id, id, 1, 1, '', NULL, 1, id, ended_at, total, bonus" +
           records::boxColumnList() +
           ", five_of_a_kind_awards, undo_used, hint_shown FROM game_version_1 ORDER BY id;"
           "DROP TABLE game_version_1;"
           // The best ten, the best total and a place read the first; a chart of one point a
           // game reads the second alone, which holds the totals too.
           "CREATE INDEX game_by_person_total ON game (person, total);"
           "CREATE INDEX game_by_person_order ON game (person, person_game, total);"
           "ALTER TABLE chart_block RENAME TO chart_block_version_1;"
           "CREATE TABLE chart_block (person INTEGER NOT NULL REFERENCES person (id), "
           "block INTEGER NOT NULL, games INTEGER NOT NULL, total_sum INTEGER NOT NULL, "
           "lowest INTEGER NOT NULL, highest INTEGER NOT NULL, PRIMARY KEY (person, block));"
           "INSERT INTO chart_block SELECT 1, block, games, total_sum, lowest, highest "
           "FROM chart_block_version_1;"
           "DROP TABLE chart_block_version_1;";
}

// The statements that bring a file of schema version `version` to the next; version 0 is an empty
// file. A new file is made by the same steps as an old one is brought up to date, so that both
// end alike.
std::string migrationFrom(int64_t version) {
    switch (version) {
        case 0:
            return schemaVersion1();
        case 1:
            return schemaVersion2();
    }
    return {};
}

}  // namespace

std::string records::boxColumnList() {
    std::string list;
    for (std::string_view column : BoxColumns) {
        list += ", ";
        list += column;
    }
    return list;
}

std::optional<RecordsFailure> RecordStore::checkAndMigrate() {
    int64_t applicationId = 0;
    int64_t version = 0;
    int64_t objects = 0;
    int result = sqlite::queryInteger(db_, "PRAGMA application_id", applicationId);
    if (result == SQLITE_OK) {
        result = sqlite::queryInteger(db_, "PRAGMA user_version", version);
    }
    if (result == SQLITE_OK) {
        result = sqlite::queryInteger(db_, "SELECT count(*) FROM sqlite_schema", objects);
    }
    if (result != SQLITE_OK) {
        return failureOf(db_, result);
    }
    const bool empty = applicationId == 0 && version == 0 && objects == 0;
    if (!empty && applicationId != ApplicationId) {
        return RecordsFailure{RecordsProblem::Foreign,
                              "application id " + std::to_string(applicationId)};
    }
    if (version > SchemaVersion) {
        return RecordsFailure{RecordsProblem::NewerVersion,
                              "schema version " + std::to_string(version) +
                                  ", this release reads " + std::to_string(SchemaVersion)};
    }
    if (readOnly_) {
        return version == SchemaVersion
                   ? std::nullopt
                   : std::optional(
                         RecordsFailure{RecordsProblem::ReadOnly, "the folder takes no writes"});
    }
    // WAL with synchronous=FULL: a commit is one append to the -wal file and one sync of it, so a
    // recorded game survives a kill -9 at any moment and a power cut after the commit. The
    // rollback journal needs four syncs a commit for the same (EXTRA, to sync the folder after
    // the journal's removal), more than a frame on a busy disk (docs/records.md). Set only on a
    // file known to be ours: it is written into the file's header.
    {
        Statement walMode(db_, "PRAGMA journal_mode = WAL");
        result = walMode.step();
        if (result == SQLITE_ROW && walMode.text(0) != "wal") {
            return RecordsFailure{RecordsProblem::Failed, "journal mode " + walMode.text(0)};
        }
        if (result != SQLITE_ROW) {
            return failureOf(db_, result);
        }
    }
    result = sqlite::execute(db_, "PRAGMA synchronous = FULL");
    if (result != SQLITE_OK) {
        return failureOf(db_, result);
    }
    // No quick_check here: on a long record it takes more than a frame (docs/benchmarks.md). SQLite
    // checks every page it reads, and the call that meets a damaged one keeps the file aside
    // (withOpenStore).
    if (version == SchemaVersion) {
        return std::nullopt;
    }
    // Another game may be making the same file: the version is read again under the write lock.
    result = sqlite::execute(db_, "BEGIN IMMEDIATE");
    if (result == SQLITE_OK) {
        result = sqlite::queryInteger(db_, "PRAGMA user_version", version);
    }
    for (; result == SQLITE_OK && version < SchemaVersion; ++version) {
        result = sqlite::execute(db_, migrationFrom(version));
    }
    if (result == SQLITE_OK) {
        result = sqlite::execute(
            db_, "PRAGMA application_id = " + std::to_string(ApplicationId) +
                     "; PRAGMA user_version = " + std::to_string(SchemaVersion) + "; COMMIT");
    }
    if (result != SQLITE_OK) {
        RecordsFailure failure = failureOf(db_, result);
        if (!sqlite3_get_autocommit(db_)) {
            sqlite::execute(db_, "ROLLBACK");
        }
        return failure;
    }
    return std::nullopt;
}

}  // namespace quibbix
