#pragma once

#include <QObject>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "game/FinishedGame.h"
#include "ports/Services.h"
#include "records/RecordStore.h"

namespace quibbix {

// The program's side of the player's record: keeps each finished game in the record store, opened
// the first time it is needed (never at start-up), and remembers what went wrong for the records
// window. Each game is written after the frame that shows its full card: the write and its sync
// take a few milliseconds, which that frame must not wait for. On the main thread, so that the
// window reads the record only between writes.
class GameRecords : public QObject, public GameRecorder {
    Q_OBJECT
  public:
    // `path` empty: no folder for the record could be found, and nothing is kept.
    explicit GameRecords(std::filesystem::path path, Clock clock = systemClock);
    ~GameRecords() override;

    void recordFinished(const FinishedGame& game) override;

    // What the records window shows; the store is opened for it, if it was not yet.
    RecordsResult<RecordsSummary> summary();

    // A file found bad and kept aside, since the program started.
    const std::optional<KeptAside>& keptAside() const { return keptAside_; }
    // Why the last game could not be kept; none once one has been kept again.
    const std::optional<RecordsFailure>& lastFailure() const { return lastFailure_; }

  signals:
    // A finished game waits for the write.
    void recording();
    // The game is written (its place among all, 1 for the best), or could not be (no place).
    void recorded(int64_t total, std::optional<int64_t> place);

  protected:
    void customEvent(QEvent* event) override;

  private:
    RecordStore* store();
    void writePending();
    // Keeps what a call found (a failure to record as the last one), and says it on standard
    // error: each file kept aside, and the first failure.
    template <typename T>
    void take(const RecordsResult<T>& result, bool recording);

    std::filesystem::path path_;
    Clock clock_;
    std::unique_ptr<RecordStore> store_;
    std::vector<FinishedGame> pending_;
    std::optional<KeptAside> keptAside_;
    std::optional<RecordsFailure> lastFailure_;
    bool failureSaid_ = false;
};

}  // namespace quibbix
