/*
 * Tests how the record store handles a damaged, foreign, unreadable or unreachable record file,
 * and a read-only or full disk. Each test first builds a healthy record or a bad file at the
 * record's path. It then opens a RecordStore on that path and checks what record() and summary()
 * report, in either keptAside or failure. Finally it checks the files left on disk byte for byte.
 * A fixed clock makes the kept-aside name predictable, and the Tmpfs tests skip themselves when no
 * small filesystem can be mounted.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "records/RecordStore.h"
#include "tests/records/TestFolders.h"

namespace quibbix {
namespace {

using test::readFile;
using test::sampleGame;
using test::TemporaryFolder;
using test::Tmpfs;
using test::writeFile;

constexpr int64_t Moment = 1'790'000'000;  // 2026-09-21 14:13:20 UTC
// The stamp the store is expected to put in a kept file's name when its clock returns Moment; the
// tests build expected paths from it rather than formatting Moment themselves.
const std::string MomentStamp = "20260921-141320";

// Given to a store so that the time it stamps on a kept-aside file is the same on every run.
Clock fixedClock() {
    return [] { return Moment; };
}

// A record of three games.
std::string healthyRecord(const std::filesystem::path& path) {
    {
        // The store is scoped so that it is destroyed, and its file closed, before the bytes are
        // read back.
        RecordStore store(path);
        for (int64_t seed = 1; seed <= 3; ++seed) {
            EXPECT_TRUE(store.record(sampleGame(seed)).ok());
        }
    }
    // Returns the file's raw bytes, which the bad-file cases cut or overwrite to make their
    // damage.
    return readFile(path);
}

// Runs SQL against the file through its own SQLite connection, bypassing RecordStore, so that the
// database looks as another program would have left it.
void runSql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// One way of spoiling the record: a name for the trace, how to make the bad file, and which
// problems the store may report for it.
struct BadFile {
    std::string name;
    // Puts the bad file in the record's place, made from a healthy record's bytes.
    std::function<void(const std::filesystem::path& path, const std::string& healthy)> make;
    // More than one problem is allowed where the store may see the same damage either way, as with
    // broken.
    std::set<RecordsProblem> reported;
};

std::vector<BadFile> badFiles() {
    // Damage inside a real database may be found either when the header is read (NotADatabase) or
    // later (Damaged), so those cases accept both.
    const std::set<RecordsProblem> broken{RecordsProblem::NotADatabase, RecordsProblem::Damaged};
    std::vector<BadFile> cases{
        {"a letter",
         [](auto& path, auto&) { writeFile(path, "Dear player, this is not a record.\n"); },
         {RecordsProblem::NotADatabase}},
        {"a letter with a journal beside it",
         [](auto& path, auto&) {
             writeFile(path, "Dear player, this is not a record.\n");
             // A journal beside the file must be kept aside together with the file; the check at
             // the name suffix below expects it under the kept name plus "-journal".
             writeFile(path.string() + "-journal", "a journal that belongs to the letter");
         },
         {RecordsProblem::NotADatabase}},
        {"its header's magic overwritten",
         [](auto& path, auto& healthy) { writeFile(path, "XXXXXX" + healthy.substr(6)); },
         {RecordsProblem::NotADatabase}},
        {"the games' page overwritten",
         [](auto& path, auto& healthy) {
             std::string bytes = healthy;
             // Replaces bytes 4096 to 8191, leaving the header intact; the caller's size check
             // keeps this range inside the file.
             bytes.replace(4096, 4096, std::string(4096, '\xa5'));
             writeFile(path, bytes);
         },
         broken},
        {"another program's database",
         [](auto& path, auto&) {
             // A valid SQLite database, but one without the store's tables, so it has to be
             // recognised as someone else's.
             runSql(path, "CREATE TABLE letters (text TEXT); INSERT INTO letters VALUES ('hi')");
         },
         {RecordsProblem::Foreign}},
        {"a database with another application id",
         [](auto& path, auto&) {
             // Also a valid database with a table named game, so that only the application id
             // tells it apart from a record.
             runSql(path,
                    "PRAGMA application_id = 7; PRAGMA user_version = 1; "
                    "CREATE TABLE game (id INTEGER)");
         },
         {RecordsProblem::Foreign}},
        {"a folder with a file in it",
         [](auto& path, auto&) {
             // A directory where the file should be, holding a file of its own that must survive
             // the move aside.
             std::filesystem::create_directory(path);
             writeFile(path / "keep-me", "a file of the player's");
         },
         {RecordsProblem::FolderInPlace}},
    };
    // Cuts the record at a range of points: 100 bytes is the size of an SQLite header, so 99
    // leaves the header incomplete and 100 leaves it whole with no pages. 4096 and 8191 end at or
    // inside the second 4096 bytes.
    for (std::size_t length : {1, 50, 99, 100, 4096, 8191}) {
        cases.push_back(
            {"truncated to " + std::to_string(length) + " bytes",
             [length](auto& path, auto& healthy) { writeFile(path, healthy.substr(0, length)); },
             broken});
    }
    return cases;
}

// What is in a folder, file by file (a folder's own files under its name).
std::map<std::string, std::string> contentsOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    // Recursing means a folder put in the record's place lists its own files under its name, for
    // example "records.sqlite/keep-me".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            contents[std::filesystem::relative(entry.path(), folder).string()] =
                readFile(entry.path());
        }
    }
    return contents;
}

// Each bad-file case runs in its own folder, so nothing one case leaves behind can affect the
// next.
TEST(RecordFaults, BadFileIsKeptAsItWasAndANewRecordBegins) {
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.name);
        TemporaryFolder folder;
        const auto path = folder.path() / "records.sqlite";
        const std::string healthy = healthyRecord(path);
        // The overwrite and the longest truncation both reach byte 8191, so a shorter record would
        // make those cases meaningless.
        ASSERT_GT(healthy.size(), 8192U);
        // The healthy file is only a source of bytes; removing it lets make() create a directory
        // or a fresh database at the path.
        std::filesystem::remove(path);
        bad.make(path, healthy);
        // Snapshot of every file in the folder before the store touches anything, to compare
        // against what is kept afterwards.
        const auto before = contentsOf(folder.path());

        RecordStore store(path, fixedClock());
        const auto recorded = store.record(sampleGame(9));
        ASSERT_TRUE(recorded.ok()) << describe(*recorded.failure);
        // The bad file is moved aside and a new record begins, so the game is the first one and
        // gets id 1.
        EXPECT_EQ(*recorded.value, 1);
        ASSERT_TRUE(recorded.keptAside);
        EXPECT_TRUE(bad.reported.contains(recorded.keptAside->why))
            << describe(*recorded.keptAside);
        const auto keptAs = folder.path() / ("records.sqlite.broken-" + MomentStamp);
        EXPECT_EQ(recorded.keptAside->keptAs, keptAs);

        // Every byte of the bad file is still there, under its new name.
        auto after = contentsOf(folder.path());
        for (const auto& [name, bytes] : before) {
            // substr(14) drops "records.sqlite", which is 14 characters, leaving whatever followed
            // it. For example "records.sqlite-journal" becomes "-journal", and
            // "records.sqlite/keep-me" becomes "/keep-me". Each piece must appear under the kept
            // name with its bytes unchanged.
            EXPECT_TRUE(after["records.sqlite.broken-" + MomentStamp + name.substr(14)] == bytes)
                << name << " is not kept as it was";
        }
        // Said once: the next call finds the new record healthy.
        const auto summary = store.summary();
        ASSERT_TRUE(summary.ok());
        EXPECT_FALSE(summary.keptAside);
        EXPECT_EQ(summary.value->statistics.gamesFinished, 1);
        // A second store on the same path must also find a healthy record, showing that the new
        // file on disk is sound and not just the first store's view of it.
        EXPECT_EQ(RecordStore(path).summary().keptAside, std::nullopt);
    }
}

// Two earlier kept files already take the plain stem and "-1", so the store must count on to "-2"
// and leave both untouched.
TEST(RecordFaults, KeptFileNeverTakesAnExistingName) {
    TemporaryFolder folder;
    const auto path = folder.path() / "records.sqlite";
    const std::string stem = path.string() + ".broken-" + MomentStamp;
    writeFile(stem, "kept the first time");
    writeFile(stem + "-1", "kept the second time");
    writeFile(path, "a third bad file");

    const auto recorded = RecordStore(path, fixedClock()).record(sampleGame(1));
    ASSERT_TRUE(recorded.ok());
    ASSERT_TRUE(recorded.keptAside);
    EXPECT_EQ(recorded.keptAside->keptAs, std::filesystem::path(stem + "-2"));
    EXPECT_EQ(readFile(stem), "kept the first time");
    EXPECT_EQ(readFile(stem + "-1"), "kept the second time");
    EXPECT_EQ(readFile(stem + "-2"), "a third bad file");
}

// A record whose user_version is above the store's SchemaVersion must be refused, not moved aside
// or changed.
TEST(RecordFaults, RecordOfANewerReleaseIsLeftAsItIs) {
    TemporaryFolder folder;
    const auto path = folder.path() / "records.sqlite";
    healthyRecord(path);
    // The extra table makes the file differ from what this release writes, as a newer release's
    // record would.
    runSql(path, ("PRAGMA user_version = " + std::to_string(RecordStore::SchemaVersion + 1) +
                  "; CREATE TABLE later_release (x)")
                     .c_str());
    const std::string before = readFile(path);

    RecordStore store(path);
    const auto recorded = store.record(sampleGame(4));
    ASSERT_FALSE(recorded.ok());
    EXPECT_EQ(recorded.failure->why, RecordsProblem::NewerVersion);
    EXPECT_FALSE(recorded.keptAside);
    const auto summary = store.summary();
    ASSERT_FALSE(summary.ok());
    EXPECT_EQ(summary.failure->why, RecordsProblem::NewerVersion);
    EXPECT_TRUE(readFile(path) == before) << "the record was changed";
    // Exactly one entry in the folder: no kept copy, journal or other side file was left beside
    // the untouched record.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(RecordFaults, UnreadableFileIsKeptAside) {
    // Removing all permissions has no effect for root, so the test cannot build its case there.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads any file whatever its permissions; no unreadable file can be "
                        "made here";
    }
    TemporaryFolder folder;
    const auto path = folder.path() / "records.sqlite";
    const std::string healthy = healthyRecord(path);
    // With no permissions the store cannot open the file, which it must report as Unreadable and
    // then move aside.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    const auto recorded = RecordStore(path, fixedClock()).record(sampleGame(4));
    ASSERT_TRUE(recorded.ok());
    ASSERT_TRUE(recorded.keptAside);
    EXPECT_EQ(recorded.keptAside->why, RecordsProblem::Unreadable);
    // The kept file keeps the no-permission mode it was moved with, so read permission is restored
    // before its bytes can be compared.
    std::filesystem::permissions(recorded.keptAside->keptAs, std::filesystem::perms::owner_read);
    EXPECT_TRUE(readFile(recorded.keptAside->keptAs) == healthy) << "not kept as it was";
}

// A folder in the record's place on a filesystem remounted read-only cannot be renamed, so the
// store must fail with CannotMoveAside and leave the folder where it is.
TEST(RecordFaults, FolderThatCannotBeKeptAsideStopsRecordingWithTheReason) {
    Tmpfs disk(1 << 20);
    // A non-empty refusal means no tmpfs could be mounted here, and it says why.
    if (!disk.refusal().empty()) {
        GTEST_SKIP() << disk.refusal();
    }
    const auto path = disk.path() / "records.sqlite";
    std::filesystem::create_directory(path);
    ASSERT_TRUE(disk.remount(true, 1 << 20));
    const auto recorded = RecordStore(path).record(sampleGame(1));
    ASSERT_FALSE(recorded.ok());
    EXPECT_EQ(recorded.failure->why, RecordsProblem::CannotMoveAside)
        << describe(*recorded.failure);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

// The record is written with two games first; after the remount the store can still read it but
// must refuse a third game without changing the file.
TEST(RecordFaults, ReadOnlyDiskRefusesTheGameAndKeepsTheRecord) {
    Tmpfs disk(1 << 20);
    if (!disk.refusal().empty()) {
        GTEST_SKIP() << disk.refusal();
    }
    const auto path = disk.path() / "records.sqlite";
    {
        RecordStore store(path);
        ASSERT_TRUE(store.record(sampleGame(1)).ok());
        ASSERT_TRUE(store.record(sampleGame(2)).ok());
    }
    const std::string before = readFile(path);
    // (A tmpfs refuses to turn read-only while a file on it is open for writing.)
    ASSERT_TRUE(disk.remount(true, 1 << 20));

    RecordStore store(path);
    const auto recorded = store.record(sampleGame(3));
    ASSERT_FALSE(recorded.ok());
    EXPECT_EQ(recorded.failure->why, RecordsProblem::ReadOnly) << describe(*recorded.failure);
    EXPECT_FALSE(recorded.keptAside);
    const auto summary = store.summary();
    ASSERT_TRUE(summary.ok()) << describe(*summary.failure);
    EXPECT_EQ(summary.value->statistics.gamesFinished, 2);
    EXPECT_TRUE(readFile(path) == before) << "the record was changed";

    // No record yet and a read-only disk: nothing can start, and the store says why.
    const auto fresh =
        RecordStore(disk.path() / "quibbix" / "records.sqlite").record(sampleGame(4));
    ASSERT_FALSE(fresh.ok());
    EXPECT_EQ(fresh.failure->why, RecordsProblem::ReadOnly) << describe(*fresh.failure);
}

TEST(RecordFaults, FullDiskRefusesTheGameWholeAndRecordsAgainOnceThereIsRoom) {
    // Room for SQLite's 32 KiB -shm file and a few games.
    constexpr std::size_t Small = 256 * 1024;
    // Only 256 KiB of space, so that the record fills the disk after a bounded number of games.
    Tmpfs disk(Small);
    if (!disk.refusal().empty()) {
        GTEST_SKIP() << disk.refusal();
    }
    const auto path = disk.path() / "records.sqlite";
    RecordStore store(path);
    int64_t recorded = 0;
    RecordsResult<int64_t> last;
    // Records games until one is refused. Each accepted game must get the next id, and the 2000
    // limit stops the loop should the disk never fill.
    while ((last = store.record(sampleGame(recorded + 1))).ok()) {
        ASSERT_EQ(*last.value, ++recorded);
        ASSERT_LT(recorded, 2000) << "the disk never filled";
    }
    // At least two games must fit; otherwise the failure could be the empty disk and not one
    // filling up.
    ASSERT_GT(recorded, 1) << "the disk was full from the start";
    EXPECT_EQ(last.failure->why, RecordsProblem::DiskFull) << describe(*last.failure);
    EXPECT_FALSE(last.keptAside);

    sqlite3* db = nullptr;
    // A separate connection checks, independently of RecordStore, that the refused game left the
    // database consistent.
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);

    const auto summary = store.summary();
    ASSERT_TRUE(summary.ok()) << describe(*summary.failure);
    EXPECT_EQ(summary.value->statistics.gamesFinished, recorded);
    // The refused game was written not at all, not in part: there is no game under the next id.
    EXPECT_FALSE(store.game(recorded + 1).value);
    // The first and the last recorded games are read back whole, which would catch a partial
    // rollback at either end.
    for (int64_t id : {int64_t{1}, recorded}) {
        const auto game = store.game(id);
        ASSERT_TRUE(game.ok()) << "game " << id << ": "
                               << (game.failure ? describe(*game.failure) : "missing");
        EXPECT_TRUE(*game.value == sampleGame(id)) << "game " << id << " is not as recorded";
    }

    // Remounting with four times the space lets the same store record again, taking up the id the
    // refused game did not use.
    ASSERT_TRUE(disk.remount(false, 4 * Small));
    const auto again = store.record(sampleGame(recorded + 1));
    ASSERT_TRUE(again.ok()) << describe(*again.failure);
    EXPECT_EQ(*again.value, recorded + 1);
}

}  // namespace
}  // namespace quibbix
