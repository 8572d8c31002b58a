#pragma once

#include <QObject>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/FinishedGame.h"
#include "records/RecordStore.h"

namespace quibbix {

// The program's side of the player's record: keeps each finished game in the record store, opened
// the first time it is needed (never at start-up), and remembers what went wrong for the records
// window. It writes when handed a game: the board hands it on after the frame that shows the full
// card (RecordAndAdviceOnDemand), since the write and its sync take a few milliseconds that frame
// must not wait for. On the main thread, so that the window reads the record only between writes.
class GameRecords : public QObject {
    Q_OBJECT
  public:
    // `path` empty: no folder for the record could be found, and nothing is kept.
    explicit GameRecords(std::filesystem::path path, Clock clock = systemClock);
    ~GameRecords() override;

    // Writes `game`, played alone, now, stamped with the time, and tells `recorded`.
    void record(const FinishedGame& game);
    // Writes every player's game of a finished match now (one for each player, in their order of
    // play, each with the players' number and its place), stamped with the time, all or none, and
    // tells `matchRecorded`; a match of one is a game played alone, told by `recorded`.
    void record(const std::vector<FinishedGame>& match);

    // What the records window shows of `person`'s games (LonePerson: the games played alone); the
    // store is opened for it, if it was not yet.
    RecordsResult<RecordsSummary> summary(std::string_view person = LonePerson);
    // The people who have games in the record, for the window to choose among.
    RecordsResult<std::vector<std::string>> people();

    // A file found bad and kept aside, since the program started.
    const std::optional<KeptAside>& keptAside() const { return keptAside_; }
    // Why the last game could not be kept; none once one has been kept again.
    const std::optional<RecordsFailure>& lastFailure() const { return lastFailure_; }

  signals:
    // The game is written (its place among all, 1 for the best), or could not be (no place).
    void recorded(int64_t total, std::optional<int64_t> place);
    // The match is written, each player's game with its place among that person's games (none
    // for a computer's), in the match's order; or it could not be (no place for anyone).
    void matchRecorded(const std::vector<std::optional<int64_t>>& places);

  private:
    RecordStore* store();
    // Keeps what a call found (a failure to record as the last one), and says it on standard
    // error: each file kept aside, and the first failure.
    template <typename T>
    void take(const RecordsResult<T>& result, bool recording);

    std::filesystem::path path_;
    Clock clock_;
    std::unique_ptr<RecordStore> store_;
    std::optional<KeptAside> keptAside_;
    std::optional<RecordsFailure> lastFailure_;
    bool failureSaid_ = false;
};

}  // namespace quibbix
