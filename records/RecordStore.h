#pragma once

// The player's record: every finished game, kept in one SQLite file.
//
// What it promises, with the test of each clause, is written in docs/records.md.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/FinishedGame.h"
#include "records/RecordsPath.h"

struct sqlite3;

namespace quibbix {

// Why the record could not be used as it was.
enum class RecordsProblem {
    NotADatabase,      // the file is not an SQLite file (or is truncated below its header)
    Damaged,           // an SQLite file that fails its check or a read
    Foreign,           // an SQLite file of another program
    Unreadable,        // the file cannot be opened
    FolderInPlace,     // a folder (or anything else but a file) stands at the record's path
    NewerVersion,      // written by a newer release of the game; left as it is
    ReadOnly,          // the disk or the folder takes no writes
    DiskFull,          //
    CannotMoveAside,   // a bad file that could not be kept aside, so no new record can start
    CannotMakeFolder,  // the record's folder cannot be made
    Failed,            // anything else SQLite or the system reports
};

// A bad file kept aside, and why; said once, by the result of the call that found it.
struct KeptAside {
    RecordsProblem why;
    std::filesystem::path keptAs;
};

struct RecordsFailure {
    RecordsProblem why;
    std::string detail;  // SQLite's or the system's own words, for the curious
};

// What went wrong, in the words of the game's English texts, which the window shows translated
// (looked up under "Records").
std::string_view reasonOf(RecordsProblem problem);

// One line in English for standard error.
std::string describe(const KeptAside& kept);
std::string describe(const RecordsFailure& failure);

template <typename T>
struct RecordsResult {
    std::optional<T> value;                 // set on success
    std::optional<RecordsFailure> failure;  // set when there is no value
    std::optional<KeptAside> keptAside;     // a bad file found by this call

    bool ok() const { return value.has_value(); }
};

struct BestGame {
    int64_t gameId = 0;
    int64_t endedAt = 0;
    int64_t total = 0;
    bool undoUsed = false;
    bool hintShown = false;
    bool latest = false;  // the person's last game recorded

    bool operator==(const BestGame&) const = default;
};

struct RecordsStatistics {
    int64_t gamesFinished = 0;
    double average = 0;  // 0 with no game
    int64_t best = 0;    // 0 with no game
    int64_t bonusGames = 0;
    int64_t fiveOfAKindGames = 0;  // games with at least one five of a kind

    bool operator==(const RecordsStatistics&) const = default;
};

// The totals of a run of consecutive games (numbered from 1 in order of play), one point of the
// chart; with few games, each point is one game.
struct ChartPoint {
    int64_t firstGame = 0;
    int64_t lastGame = 0;
    double average = 0;
    int64_t lowest = 0;
    int64_t highest = 0;

    bool operator==(const ChartPoint&) const = default;
};

// What the records window shows of one person's games; a computer's games are in no person's.
struct RecordsSummary {
    std::vector<BestGame> bestTen;  // highest first; of equal totals the earlier first
    RecordsStatistics statistics;
    std::vector<ChartPoint> chart;  // in order of play, at most the points asked for
};

// The person who plays alone: the games of a one-player game are kept under no name.
inline constexpr std::string_view LonePerson{};

// Seconds since 1970 in UTC; the store asks it for the name of a file kept aside.
using Clock = std::function<int64_t()>;
int64_t systemClock();

class RecordStore {
  public:
    static constexpr int SchemaVersion = 2;
    static constexpr int MaxChartPoints = 400;

    explicit RecordStore(std::filesystem::path path, Clock clock = systemClock);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Records every player's game of one finished match in one transaction, all or none, in the
    // order given; their ids on success, in that order. The games are linked as one match. A
    // match of no game, or whose games do not agree on how many played it (each game's `players`
    // the number of games, each `place` among them), is refused and nothing is written.
    RecordsResult<std::vector<int64_t>> record(const std::vector<FinishedGame>& match);
    // Records a game as a match of one; its id on success.
    RecordsResult<int64_t> record(const FinishedGame& game);
    // The best ten, the statistics and the chart of at most `chartPoints` points of the lone
    // person's games (those played alone).
    RecordsResult<RecordsSummary> summary(int chartPoints = MaxChartPoints);
    // The same of the person named `person`: empty when they have no game.
    RecordsResult<RecordsSummary> summary(std::string_view person,
                                          int chartPoints = MaxChartPoints);
    // The names of the people who have a game in the record, in order of their names (the lone
    // person, LonePerson, first when they have one).
    RecordsResult<std::vector<std::string>> people();
    // The place of a person's game among all that person's games by its total, 1 for the best;
    // equal totals share a place. No value and no failure for a computer's game or no such game.
    RecordsResult<int64_t> placeOf(int64_t gameId);
    // A recorded game as it was recorded; no value and no failure when there is no such game.
    RecordsResult<FinishedGame> game(int64_t gameId);

  private:
    std::optional<RecordsFailure> open(std::optional<KeptAside>& kept);
    std::optional<RecordsFailure> openOnce(bool mayKeepAside, std::optional<KeptAside>& kept);
    std::optional<RecordsFailure> connect(bool exists);
    std::optional<RecordsFailure> checkAndMigrate();
    std::optional<RecordsFailure> keepAside(RecordsProblem why, std::optional<KeptAside>& kept);
    template <typename T, typename Read>
    RecordsResult<T> withOpenStore(Read read);
    void close();

    std::filesystem::path path_;
    Clock clock_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;  // opened from a folder that takes no writes
};

}  // namespace quibbix
