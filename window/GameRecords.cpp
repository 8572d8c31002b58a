/*
 * Stamps each finished game with the clock, queues it, and posts a low-priority WriteEvent to
 * itself; writePending drains the queue when such an event arrives, or in the destructor. The
 * store is opened on first use, and never for an empty path, where each game fails with a
 * no-folder result. Every result passes through take() before recorded is emitted, with a place
 * only for a game that was written.
 */
#include "window/GameRecords.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>
#include <utility>

#include "platform/qt/EventPriorities.h"

namespace quibbix {
namespace {

class WriteEvent : public QEvent {
  public:
    // One event type is registered for the whole run and shared by every instance.
    static inline const Type Kind = static_cast<Type>(QEvent::registerEventType());
    WriteEvent() : QEvent(Kind) {}
};

using priority::AfterFrameAndSound;

template <typename T>
RecordsResult<T> noFolder() {
    RecordsResult<T> result;
    result.failure = RecordsFailure{RecordsProblem::CannotMakeFolder,
                                    "neither XDG_DATA_HOME nor HOME names a folder"};
    return result;
}

void sayOnStandardError(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

GameRecords::GameRecords(std::filesystem::path path, Clock clock)
    : path_(std::move(path)), clock_(std::move(clock)) {}

GameRecords::~GameRecords() {
    // A game finished just before the program ends is still kept.
    writePending();
}

void GameRecords::recordFinished(const FinishedGame& game) {
    FinishedGame stamped = game;
    stamped.endedAt = clock_();
    pending_.push_back(stamped);
    emit recording();
    // One event is posted per game: the first to arrive writes every queued game, and later ones
    // find none.
    QCoreApplication::postEvent(this, new WriteEvent, AfterFrameAndSound);
}

void GameRecords::customEvent(QEvent* event) {
    if (event->type() == WriteEvent::Kind) {
        writePending();
    }
}

RecordStore* GameRecords::store() {
    if (!store_ && !path_.empty()) {
        store_ = std::make_unique<RecordStore>(path_, clock_);
    }
    return store_.get();
}

void GameRecords::writePending() {
    std::vector<FinishedGame> games;
    // Swapping empties the queue first, so a later call, from another event or from the
    // destructor, never writes a game twice.
    games.swap(pending_);
    for (const FinishedGame& game : games) {
        RecordStore* const record = store();
        if (record == nullptr) {
            take(noFolder<int64_t>(), true);
            emit recorded(game.total, std::nullopt);
            continue;
        }
        const RecordsResult<int64_t> kept = record->record(game);
        take(kept, true);
        std::optional<int64_t> place;
        if (kept.ok()) {
            // A success clears the last failure, but failureSaid_ stays set, so only the run's
            // first failure is printed.
            lastFailure_.reset();
            place = record->placeOf(*kept.value).value;
        }
        emit recorded(game.total, place);
    }
}

RecordsResult<RecordsSummary> GameRecords::summary() {
    RecordStore* const record = store();
    if (record == nullptr) {
        return noFolder<RecordsSummary>();
    }
    RecordsResult<RecordsSummary> read = record->summary();
    // A failed read is printed if it is the first failure, but it never becomes lastFailure_,
    // which concerns keeping games.
    take(read, false);
    return read;
}

template <typename T>
void GameRecords::take(const RecordsResult<T>& result, bool recording) {
    if (result.keptAside) {
        keptAside_ = result.keptAside;
        sayOnStandardError(describe(*result.keptAside));
    }
    if (result.failure) {
        if (recording) {
            lastFailure_ = result.failure;
        }
        if (!failureSaid_) {
            failureSaid_ = true;
            sayOnStandardError(describe(*result.failure));
        }
    }
}

}  // namespace quibbix
