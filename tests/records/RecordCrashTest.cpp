#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "records/RecordStore.h"
#include "tests/records/TestFolders.h"

namespace quibbix {
namespace {

using test::TemporaryFolder;

// A records_writer running on a record, its standard output in a pipe.
class Writer {
  public:
    Writer(const std::filesystem::path& record, long games) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            return;
        }
        const std::string count = std::to_string(games);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(pipeEnds[1], STDOUT_FILENO);
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
            ::execl(QUIBBIX_RECORDS_WRITER, QUIBBIX_RECORDS_WRITER, record.c_str(), count.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        output_ = pipeEnds[0];
    }
    ~Writer() {
        if (pid_ > 0) {
            kill();
            wait();
        }
        if (output_ >= 0) {
            ::close(output_);
        }
    }

    bool started() const { return pid_ > 0; }
    void kill() const { ::kill(pid_, SIGKILL); }
    // Its exit status as waitpid gives it.
    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }
    // Every game it said it recorded, id to total (all it wrote, read to the end).
    std::map<int64_t, int64_t> committed() {
        std::string text;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(output_, buffer, sizeof buffer)) > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
        std::map<int64_t, int64_t> games;
        std::istringstream lines(text);
        int64_t id = 0;
        int64_t total = 0;
        while (lines >> id >> total) {
            games[id] = total;
        }
        return games;
    }

  private:
    pid_t pid_ = -1;
    int output_ = -1;
};

std::string integrityOf(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        verdict = sqlite3_step(check) == SQLITE_ROW
                      ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                      : sqlite3_errmsg(db);
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
}

// Every game a writer saw committed is there with its total, and the statistics count exactly the
// games there are.
void expectRecorded(RecordStore& store, const std::map<int64_t, int64_t>& committed) {
    for (const auto& [id, total] : committed) {
        const auto game = store.game(id);
        ASSERT_TRUE(game.value) << "game " << id << " is lost";
        EXPECT_EQ(game.value->total, total) << "game " << id;
    }
}

// A record under kills: its file and every game its writers said they recorded, id to total.
struct KilledRecord {
    explicit KilledRecord(std::filesystem::path file = {}) : path(std::move(file)) {}

    std::filesystem::path path;
    std::map<int64_t, int64_t> committed;
    int killedAfterTheWriteBeforeTheReturn = 0;
};

// Checks a record right after a kill: SQLite's integrity check, every game reported is there and
// at most the one being recorded more.
void expectWholeAfterKill(KilledRecord& record) {
    if (!std::filesystem::exists(record.path)) {
        return;  // killed before the record was made
    }
    ASSERT_EQ(integrityOf(record.path), "ok");
    RecordStore store(record.path);
    const auto summary = store.summary(1);
    ASSERT_TRUE(summary.ok()) << describe(*summary.failure);
    ASSERT_FALSE(summary.keptAside) << describe(*summary.keptAside);
    const int64_t games = summary.value->statistics.gamesFinished;
    const auto reported = static_cast<int64_t>(record.committed.size());
    ASSERT_GE(games, reported);
    ASSERT_LE(games, reported + 1);
    if (games > 0) {
        // The one point of the chart, from the games or their blocks, agrees with the totals the
        // statistics keep.
        EXPECT_EQ(summary.value->chart.back().lastGame, games);
        EXPECT_DOUBLE_EQ(summary.value->chart.back().average, summary.value->statistics.average);
    }
    // A game written just before the kill but not yet reported is kept too; it counts as the
    // writer's from here on.
    record.killedAfterTheWriteBeforeTheReturn += games > reported;
    for (int64_t id = reported + 1; id <= games; ++id) {
        record.committed[id] = store.game(id).value->total;
    }
}

TEST(RecordCrash, KillAtAnyMomentLosesNoRecordedGame) {
    constexpr int Kills = 1000;
    // Every so many kills fall on a new record, so that some come while it is being made.
    constexpr int KillsOnANewRecord = 20;
    TemporaryFolder folder;
    KilledRecord record(folder.path() / "records.sqlite");
    KilledRecord newRecord;
    const unsigned seed = std::random_device{}();
    std::cout << "kill delays drawn with seed " << seed << '\n';
    std::mt19937 random(seed);
    // From before the writer has opened the record to several commits into its loop.
    std::uniform_int_distribution<int> delayMicroseconds(0, 15000);
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const bool onANewRecord = kill % KillsOnANewRecord == KillsOnANewRecord - 1;
        if (onANewRecord) {
            newRecord = KilledRecord(folder.path() / ("new-" + std::to_string(kill) + ".sqlite"));
        }
        KilledRecord& killed = onANewRecord ? newRecord : record;
        Writer writer(killed.path, -1);
        ASSERT_TRUE(writer.started());
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        writer.kill();
        const int status = writer.wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself (status " << status << ")";
        for (const auto& [id, total] : writer.committed()) {
            ASSERT_FALSE(killed.committed.contains(id)) << "game " << id << " recorded twice";
            killed.committed[id] = total;
        }
        expectWholeAfterKill(killed);
        if (::testing::Test::HasFailure()) {
            return;
        }
        if (onANewRecord) {
            RecordStore store(killed.path);
            expectRecorded(store, killed.committed);
        }
    }
    RecordStore store(record.path);
    expectRecorded(store, record.committed);
    std::cout << record.committed.size() << " games recorded over " << Kills << " kills, "
              << record.killedAfterTheWriteBeforeTheReturn
              << " kills fell after a game was written and before its record() returned\n";
}

TEST(RecordCrash, TwoProgramsRecordingAtOnceAreBothKept) {
    constexpr long Games = 40;
    TemporaryFolder folder;
    const auto path = folder.path() / "records.sqlite";
    // Both start before either has made the record: they also race to make it.
    Writer first(path, Games);
    Writer second(path, Games);
    ASSERT_TRUE(first.started() && second.started());
    const auto firstGames = first.committed();
    const auto secondGames = second.committed();
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);
    EXPECT_EQ(firstGames.size(), static_cast<std::size_t>(Games));
    EXPECT_EQ(secondGames.size(), static_cast<std::size_t>(Games));

    RecordStore store(path);
    expectRecorded(store, firstGames);
    expectRecorded(store, secondGames);
    const auto summary = store.summary();
    ASSERT_TRUE(summary.ok());
    EXPECT_EQ(summary.value->statistics.gamesFinished, 2 * Games);
}

// Runs `sql` on the file at `path` as another program would; SQLite's words on failure, else empty.
std::string runAsAnOutsider(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string problem;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(db);
    }
    sqlite3_close(db);
    return problem;
}

// The first row of `sql`'s results, its columns joined by spaces.
std::string firstRow(sqlite3* db, const char* sql) {
    sqlite3_stmt* select = nullptr;
    std::string row;
    if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) {
        row = sqlite3_errmsg(db);
    } else if (sqlite3_step(select) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(select); ++column) {
            const unsigned char* text = sqlite3_column_text(select, column);
            row +=
                (column ? " " : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(select);
    return row;
}

// A record's version, tables and games as another program reads them: the games' count and a sum
// that tells them apart, and how many games the statistics and the chart's blocks count.
std::string contentsOf(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    const std::string version = firstRow(db, "PRAGMA user_version");
    std::string contents =
        "version " + version + ", tables " +
        firstRow(db,
                 "SELECT group_concat(name, ',') FROM "
                 "(SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name)") +
        ", games " + firstRow(db, "SELECT count(*), sum(id * total), sum(total) FROM game") +
        ", in blocks " + firstRow(db, "SELECT sum(games), sum(total_sum) FROM chart_block");
    if (version == "1") {
        contents += ", counted " + firstRow(db, "SELECT games, total_sum FROM totals");
    } else {
        contents +=
            ", counted " + firstRow(db, "SELECT games, total_sum FROM person WHERE name = ''");
    }
    sqlite3_close(db);
    return contents;
}

// The released game's record of 130 games grown to `copies` times as many, as that release would
// have kept them: numbered in order, with their totals and blocks of 50 games summed.
void growReleasedRecord(const std::filesystem::path& path, int copies) {
    std::filesystem::copy_file(std::filesystem::path(QUIBBIX_RECORDS_FIXTURES) / "record-v1.sqlite",
                               path);
    std::string sql = "BEGIN; CREATE TEMP TABLE copy AS SELECT * FROM game;";
    for (int copy = 1; copy < copies; ++copy) {
        sql +=
            "UPDATE copy SET id = id + 130, ended_at = ended_at + 130 * 97;"
            "INSERT INTO game SELECT * FROM copy;";
    }
    sql +=
        "UPDATE totals SET games = (SELECT count(*) FROM game), "
        "total_sum = (SELECT sum(total) FROM game), "
        "bonus_games = (SELECT count(*) FROM game WHERE bonus), "
        "five_of_a_kind_games = (SELECT count(*) FROM game WHERE five_of_a_kind_awards > 0);"
        "DELETE FROM chart_block;"
        "INSERT INTO chart_block SELECT (id - 1) / 50, count(*), sum(total), min(total), "
        "max(total) "
        "FROM game GROUP BY 1;"
        "COMMIT; PRAGMA wal_checkpoint(TRUNCATE);";
    ASSERT_EQ(runAsAnOutsider(path, sql), "");
}

void removeRecord(const std::filesystem::path& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(path.string() + suffix);
    }
}

TEST(RecordCrash, MigrationKilledAtAnyMomentLeavesTheOldRecordOrTheNewWhole) {
    constexpr int Kills = 100;
    constexpr int Copies = 200;  // 26,000 games: a migration of a few hundred milliseconds
    TemporaryFolder folder;
    const auto released = folder.path() / "released.sqlite";
    growReleasedRecord(released, Copies);
    const auto record = folder.path() / "records.sqlite";
    const auto opened = folder.path() / "opened.sqlite";

    // What the old record holds, and what the new one must hold: every game, counted alike.
    const std::string old = contentsOf(released);
    std::filesystem::copy_file(released, record);
    const auto began = std::chrono::steady_clock::now();
    {
        Writer migrating(record, 0);
        ASSERT_TRUE(migrating.started());
        ASSERT_EQ(migrating.wait(), 0);
    }
    const auto migration = std::chrono::steady_clock::now() - began;
    const std::string migrated = contentsOf(record);
    const int64_t games = 130 * Copies;
    ASSERT_EQ(old.substr(0, old.find(", games ")), "version 1, tables chart_block,game,totals");
    ASSERT_EQ(migrated.substr(0, migrated.find(", games ")),
              "version 2, tables chart_block,game,person");
    // The same games, the same sums in the blocks and the statistics.
    ASSERT_EQ(migrated.substr(migrated.find(", games ")), old.substr(old.find(", games ")));
    std::cout << "a whole migration of " << games << " games took "
              << std::chrono::duration_cast<std::chrono::milliseconds>(migration).count()
              << " ms\n";

    const unsigned seed = std::random_device{}();
    std::cout << "kill delays drawn with seed " << seed << '\n';
    std::mt19937 random(seed);
    // From before the writer has opened the record to after it has migrated it, on this machine's
    // time for the whole of it (a busy or sanitized build takes longer).
    std::uniform_int_distribution<int64_t> delayMicroseconds(
        0, std::chrono::duration_cast<std::chrono::microseconds>(migration * 2).count());
    int leftOld = 0;
    int leftOldWithAHalfWrittenLog = 0;
    bool fresh = true;
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        if (fresh) {
            removeRecord(record);
            std::filesystem::copy_file(released, record);
            fresh = false;
        }
        Writer writer(record, 0);
        ASSERT_TRUE(writer.started());
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        writer.kill();
        writer.wait();
        const bool halfWrittenLog = std::filesystem::exists(record.string() + "-wal") &&
                                    std::filesystem::file_size(record.string() + "-wal") > 0;
        const std::string contents = contentsOf(record);
        ASSERT_TRUE(contents == old || contents == migrated) << contents;
        ASSERT_EQ(integrityOf(record), "ok");
        leftOld += contents == old;
        leftOldWithAHalfWrittenLog += contents == old && halfWrittenLog;

        // Whichever it is, the game opens it and reads every game.
        removeRecord(opened);
        std::filesystem::copy_file(record, opened);
        RecordStore store(opened);
        const auto summary = store.summary(1);
        ASSERT_TRUE(summary.ok()) << describe(*summary.failure);
        ASSERT_FALSE(summary.keptAside);
        EXPECT_EQ(summary.value->statistics.gamesFinished, games);
        EXPECT_EQ(contentsOf(opened), migrated);
        // A migrated record starts again from the old one; an old one is killed again.
        fresh = contents == migrated;
    }
    std::cout << leftOld << " of " << Kills << " kills left the old record, "
              << leftOldWithAHalfWrittenLog
              << " of them with a half-written log of the migration\n";
}

}  // namespace
}  // namespace quibbix
