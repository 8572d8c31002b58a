#include "records/RecordStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "records/Sqlite.h"

namespace quibbix {

namespace {

using sqlite::Statement;

// "QBIX" in the file's header: a file with another id belongs to another program.
constexpr int64_t ApplicationId = 0x51424958;
// Long enough for another game's commit (a few disk syncs) on a slow disk; the game waits at most
// this long when two games end at the same moment.
constexpr int BusyTimeoutMs = 10000;

// Games summed in one row of `chart_block`: the chart of many games reads these rows instead of
// every game.
constexpr int64_t ChartBlockGames = 50;

// The columns of the boxes, top to bottom; part of schema version 1.
constexpr std::array<std::string_view, BoxCount> BoxColumns{
    "ones",           "twos",          "threes",        "fours",      "fives",
    "sixes",          "three_of_kind", "four_of_kind",  "full_house", "small_straight",
    "large_straight", "chance",        "five_of_a_kind"};

std::string boxColumnList() {
    std::string list;
    for (std::string_view column : BoxColumns) {
        list += ", ";
        list += column;
    }
    return list;
}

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

// Migrations[v] brings a file of schema version v to v + 1; version 0 is an empty file.
std::string migrationFrom(int64_t version) {
    switch (version) {
        case 0:
            return schemaVersion1();
    }
    return {};
}

RecordsFailure failureOf(sqlite3* db, int result) {
    const int primary = result & 0xff;
    const int error = db ? sqlite3_system_errno(db) : 0;
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    if (error != 0 && primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB) {
        detail += std::string(": ") + std::strerror(error);
    }
    if (primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT) {
        return {RecordsProblem::DiskFull, detail};
    }
    if (primary == SQLITE_READONLY || error == EROFS) {
        return {RecordsProblem::ReadOnly, detail};
    }
    if (primary == SQLITE_NOTADB) {
        return {RecordsProblem::NotADatabase, detail};
    }
    if (primary == SQLITE_CORRUPT) {
        return {RecordsProblem::Damaged, detail};
    }
    if (primary == SQLITE_IOERR) {
        return {RecordsProblem::Unreadable, detail};
    }
    return {RecordsProblem::Failed, detail};
}

// What a bad file is kept aside for; anything else (a full disk, a newer release) is no fault of
// the file.
bool isFaultOfTheFile(RecordsProblem problem) {
    return problem == RecordsProblem::NotADatabase || problem == RecordsProblem::Damaged ||
           problem == RecordsProblem::Foreign || problem == RecordsProblem::Unreadable ||
           problem == RecordsProblem::FolderInPlace;
}

std::string stampOf(int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Renames without ever replacing what is at `to`: EEXIST when something is.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL) {
        return errno;
    }
    // A file system without RENAME_NOREPLACE: a hard link refuses an existing name as well.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    return errno;
}

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// SQLite takes a file shorter than its header for an empty database and would write over it.
bool startsAsSqlite(const std::filesystem::path& path) {
    static constexpr std::string_view Magic{"SQLite format 3\0", 16};
    char start[Magic.size()] = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return true;  // SQLite's own open tells why
    }
    const ssize_t read = ::read(fd, start, sizeof start);
    ::close(fd);
    return read == static_cast<ssize_t>(Magic.size()) &&
           std::string_view(start, sizeof start) == Magic;
}

// The record opened for reading only, as a file nobody changes: SQLite then needs no -shm file,
// which a read-only folder could not hold.
std::string immutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (char c : path.string()) {
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// SQLite's files beside the record: a hot journal belongs to its file and goes where it goes.
constexpr std::array<std::string_view, 3> CompanionSuffixes{"-journal", "-wal", "-shm"};

// Holds an exclusive lock on the record's folder while a file is checked, kept aside and started
// anew, so that two games opening at once never both keep aside (the second would move the first's
// new file).
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0) {
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_;
};

std::string_view problemText(RecordsProblem problem) {
    switch (problem) {
        case RecordsProblem::NotADatabase:
            return "the file of the record is not a database";
        case RecordsProblem::Damaged:
            return "the file of the record is damaged";
        case RecordsProblem::Foreign:
            return "the file of the record belongs to another program";
        case RecordsProblem::Unreadable:
            return "the file of the record cannot be read";
        case RecordsProblem::FolderInPlace:
            return "a folder stands where the record's file belongs";
        case RecordsProblem::NewerVersion:
            return "the record was written by a newer release of the game and is left as it is";
        case RecordsProblem::ReadOnly:
            return "the record's disk or folder takes no writes";
        case RecordsProblem::DiskFull:
            return "the disk is full";
        case RecordsProblem::CannotMoveAside:
            return "a bad file of the record could not be kept aside, so no new record could start";
        case RecordsProblem::CannotMakeFolder:
            return "the record's folder could not be made";
        case RecordsProblem::Failed:
            return "the record could not be used";
    }
    return "the record could not be used";
}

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

// Adds a run of games (first and last game, their sum, lowest and highest) to the chart's points,
// `runs` runs in all, as the `points` points of the chart: run i goes to point i * points / runs.
class ChartMaker {
  public:
    ChartMaker(std::vector<ChartPoint>& chart, int64_t runs, int64_t points)
        : chart_(chart), runs_(runs), points_(points) {}

    void add(int64_t first, int64_t last, int64_t sum, int64_t lowest, int64_t highest) {
        if (games_ == 0) {
            point_ = {first, last, 0, lowest, highest};
        }
        point_.lastGame = last;
        point_.lowest = std::min(point_.lowest, lowest);
        point_.highest = std::max(point_.highest, highest);
        sum_ += sum;
        games_ += last - first + 1;
        ++run_;
        if (run_ == runs_ || run_ * points_ / runs_ != (run_ - 1) * points_ / runs_) {
            point_.average = static_cast<double>(sum_) / static_cast<double>(games_);
            chart_.push_back(point_);
            sum_ = 0;
            games_ = 0;
        }
    }

  private:
    std::vector<ChartPoint>& chart_;
    int64_t runs_;
    int64_t points_;
    int64_t run_ = 0;
    ChartPoint point_;
    int64_t sum_ = 0;
    int64_t games_ = 0;
};

int readChart(sqlite3* db, int64_t games, int64_t points, std::vector<ChartPoint>& chart) {
    if (games == 0 || points <= 0) {
        return SQLITE_OK;
    }
    int result;
    if (games <= points * ChartBlockGames) {
        ChartMaker maker(chart, games, std::min(games, points));
        Statement totals(db, "SELECT id, total FROM game ORDER BY id");
        while ((result = totals.step()) == SQLITE_ROW) {
            const int64_t total = totals.integer(1);
            maker.add(totals.integer(0), totals.integer(0), total, total, total);
        }
    } else {
        // Too many games to read one by one within a frame: the blocks, at least `points` of
        // them, make the points.
        const int64_t blocks = (games + ChartBlockGames - 1) / ChartBlockGames;
        ChartMaker maker(chart, blocks, points);
        Statement totals(db,
                         "SELECT block, games, total_sum, lowest, highest FROM chart_block "
                         "ORDER BY block");
        while ((result = totals.step()) == SQLITE_ROW) {
            const int64_t first = totals.integer(0) * ChartBlockGames + 1;
            maker.add(first, first + totals.integer(1) - 1, totals.integer(2), totals.integer(3),
                      totals.integer(4));
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace

std::string describe(const KeptAside& kept) {
    return "quibbix: " + std::string(problemText(kept.why)) + "; it is kept as " +
           kept.keptAs.string() + " and a new record has begun";
}

std::string describe(const RecordsFailure& failure) {
    return "quibbix: the record of finished games cannot be used: " +
           std::string(problemText(failure.why)) + " (" + failure.detail + ")";
}

int64_t systemClock() {
    return static_cast<int64_t>(std::time(nullptr));
}

std::filesystem::path defaultRecordsPath(const std::function<const char*(const char*)>& getenv) {
    const std::filesystem::path relative = std::filesystem::path("quibbix") / "records.sqlite";
    const char* dataHome = getenv("XDG_DATA_HOME");
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / relative;
    }
    const char* home = getenv("HOME");
    if (home && std::filesystem::path(home).is_absolute()) {
        return std::filesystem::path(home) / ".local" / "share" / relative;
    }
    return {};
}

RecordStore::RecordStore(std::filesystem::path path, Clock clock)
    : path_(std::move(path)), clock_(std::move(clock)) {}

RecordStore::~RecordStore() {
    close();
}

void RecordStore::close() {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    readOnly_ = false;
}

std::optional<RecordsFailure> RecordStore::open(std::optional<KeptAside>& kept) {
    if (db_) {
        return std::nullopt;
    }
    if (path_.empty()) {
        return RecordsFailure{RecordsProblem::CannotMakeFolder,
                              "neither XDG_DATA_HOME nor HOME names a folder"};
    }
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);
    if (error) {
        const bool readOnly =
            error == std::errc::read_only_file_system || error == std::errc::permission_denied;
        return RecordsFailure{
            readOnly ? RecordsProblem::ReadOnly : RecordsProblem::CannotMakeFolder,
            path_.parent_path().string() + ": " + error.message()};
    }
    FolderLock lock(path_.parent_path());
    return openOnce(true, kept);
}

std::optional<RecordsFailure> RecordStore::openOnce(bool mayKeepAside,
                                                    std::optional<KeptAside>& kept) {
    std::optional<RecordsFailure> failure;
    struct stat status {};
    const bool exists = ::stat(path_.c_str(), &status) == 0;
    if (exists && !S_ISREG(status.st_mode)) {
        failure = RecordsFailure{RecordsProblem::FolderInPlace, path_.string()};
    } else if (exists && status.st_size > 0 && !startsAsSqlite(path_)) {
        failure = RecordsFailure{RecordsProblem::NotADatabase, "no SQLite header"};
    } else {
        failure = connect(exists);
        if (!failure) {
            sqlite3_extended_result_codes(db_, 1);
            sqlite3_busy_timeout(db_, BusyTimeoutMs);
            failure = checkAndMigrate();
        }
    }
    if (!failure) {
        return std::nullopt;
    }
    close();
    if (!mayKeepAside || !isFaultOfTheFile(failure->why)) {
        return failure;
    }
    if (auto keeping = keepAside(failure->why, kept)) {
        return keeping;
    }
    return openOnce(false, kept);
}

std::optional<RecordsFailure> RecordStore::connect(bool exists) {
    // A folder that takes no writes: the record is read as it is, without the files SQLite would
    // make beside it, and recording says why it cannot.
    if (::access(path_.parent_path().c_str(), W_OK) != 0) {
        const std::string why = path_.parent_path().string() + ": " + std::strerror(errno);
        if (!exists) {
            return RecordsFailure{RecordsProblem::ReadOnly, why};
        }
        readOnly_ = true;
        const int result = sqlite3_open_v2(immutableUri(path_).c_str(), &db_,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        return result == SQLITE_OK ? std::nullopt
                                   : std::optional(RecordsFailure{RecordsProblem::Unreadable,
                                                                  sqlite3_errstr(result)});
    }
    const int result =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK) {
        return std::nullopt;
    }
    RecordsFailure failure = failureOf(db_, result);
    if (exists && (result & 0xff) == SQLITE_CANTOPEN) {
        failure.why = RecordsProblem::Unreadable;
    }
    return failure;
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
    // the journal's removal), 20 to 30 ms on a busy disk here against 2 to 4 ms: more than a
    // frame. Set only on a file known to be ours: it is written into the file's header.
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
    // No quick_check here: on 100,000 games it takes about 50 ms, more than a frame. SQLite checks
    // every page it reads, and the call that meets a damaged one keeps the file aside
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

std::optional<RecordsFailure> RecordStore::keepAside(RecordsProblem why,
                                                     std::optional<KeptAside>& kept) {
    close();
    const std::string stem = path_.string() + ".broken-" + stampOf(clock_());
    std::filesystem::path keptAs;
    int error = EEXIST;
    for (int n = 0; error == EEXIST; ++n) {
        keptAs = n == 0 ? stem : stem + "-" + std::to_string(n);
        error = renameNoReplace(path_, keptAs);
        if (error == 0) {
            for (std::string_view suffix : CompanionSuffixes) {
                const std::string companion = path_.string() + std::string(suffix);
                if (::access(companion.c_str(), F_OK) == 0) {
                    error = renameNoReplace(companion, keptAs.string() + std::string(suffix));
                }
                if (error != 0) {
                    break;
                }
            }
        }
    }
    if (error != 0) {
        return RecordsFailure{RecordsProblem::CannotMoveAside,
                              path_.string() + ": " + std::strerror(error)};
    }
    syncFolder(path_.parent_path());
    kept = KeptAside{why, keptAs};
    return std::nullopt;
}

template <typename T, typename Operation>
RecordsResult<T> RecordStore::withOpenStore(Operation operation) {
    RecordsResult<T> result;
    for (bool firstTry = true;; firstTry = false) {
        result.failure = open(result.keptAside);
        if (result.failure) {
            return result;
        }
        result.failure = operation(result.value);
        if (!result.failure) {
            return result;
        }
        if (!sqlite3_get_autocommit(db_)) {
            sqlite::execute(db_, "ROLLBACK");
        }
        close();
        // A fault the opening check did not see: the file is kept aside and the call made once
        // on a new one.
        if (!firstTry || result.keptAside || !isFaultOfTheFile(result.failure->why)) {
            return result;
        }
        FolderLock lock(path_.parent_path());
        if (auto keeping = keepAside(result.failure->why, result.keptAside)) {
            result.failure = keeping;
            return result;
        }
    }
}

RecordsResult<int64_t> RecordStore::record(const FinishedGame& game) {
    return withOpenStore<int64_t>([&](std::optional<int64_t>& id) -> std::optional<RecordsFailure> {
        int result = sqlite::execute(db_, "BEGIN IMMEDIATE");
        int64_t games = 0;
        if (result == SQLITE_OK) {
            result = sqlite::queryInteger(db_, "SELECT games FROM totals", games);
        }
        // Numbered 1, 2, ... in order of play: the chart counts games by their ids.
        if (result == SQLITE_OK) {
            Statement insert(db_,
                             "INSERT INTO game (id, ended_at, total, bonus" + boxColumnList() +
                                 ", five_of_a_kind_awards, undo_used, hint_shown) VALUES "
                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            insert.bind(games + 1).bind(game.endedAt).bind(game.total).bind(game.bonus);
            for (int64_t points : game.boxes) {
                insert.bind(points);
            }
            insert.bind(game.fiveOfAKindAwards).bind(game.undoUsed).bind(game.hintShown);
            result = insert.step();
            result = result == SQLITE_DONE ? SQLITE_OK : result;
        }
        if (result == SQLITE_OK) {
            Statement update(db_,
                             "UPDATE totals SET games = games + 1, total_sum = total_sum + ?, "
                             "bonus_games = bonus_games + ?, "
                             "five_of_a_kind_games = five_of_a_kind_games + ?");
            result =
                update.bind(game.total).bind(game.bonus).bind(game.fiveOfAKindAwards > 0).step();
            result = result == SQLITE_DONE ? SQLITE_OK : result;
        }
        if (result == SQLITE_OK) {
            Statement block(db_,
                            "INSERT INTO chart_block VALUES (?, 1, ?, ?, ?) "
                            "ON CONFLICT (block) DO UPDATE SET games = games + 1, "
                            "total_sum = total_sum + excluded.total_sum, "
                            "lowest = min(lowest, excluded.lowest), "
                            "highest = max(highest, excluded.highest)");
            result = block.bind(games / ChartBlockGames)
                         .bind(game.total)
                         .bind(game.total)
                         .bind(game.total)
                         .step();
            result = result == SQLITE_DONE ? SQLITE_OK : result;
        }
        if (result == SQLITE_OK) {
            result = sqlite::execute(db_, "COMMIT");
        }
        if (result != SQLITE_OK) {
            return failureOf(db_, result);
        }
        id = games + 1;
        return std::nullopt;
    });
}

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
