/*
 * Writes finished games to a record store made on first use, and reads the people and each
 * person's summary back from it. Each write's result, and each read that reached the store, passes
 * through take(), which keeps a file kept aside and a failure to write, and prints each file kept
 * aside and the first failure on standard error. A failed write leaves lastFailure() set until a
 * later write succeeds; reads neither set nor clear it. With an empty path, writes and reads all
 * answer as if no folder could be made.
 */
#include "module/GameRecords.h"

#include <cstdio>
#include <utility>

namespace quibbix {
namespace {

// A result with no value and the no-folder failure: what every call gets while store() gives null.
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

GameRecords::~GameRecords() = default;

void GameRecords::record(const FinishedGame& game) {
    FinishedGame stamped = game;
    // The stamped copy is what is written; the signal tells the total of the game as it was handed
    // in.
    stamped.endedAt = clock_();
    RecordStore* const store = this->store();
    if (store == nullptr) {
        // Passed through take() as a write, so the missing folder becomes the last failure and the
        // game gets no place.
        take(noFolder<int64_t>(), true);
        emit recorded(game.total, std::nullopt);
        return;
    }
    const RecordsResult<int64_t> kept = store->record(stamped);
    take(kept, true);
    std::optional<int64_t> place;
    if (kept.ok()) {
        lastFailure_.reset();
        // The place is looked up only after a successful write, and stays empty if the store finds
        // none.
        place = store->placeOf(*kept.value).value;
    }
    emit recorded(game.total, place);
}

void GameRecords::record(const std::vector<FinishedGame>& match) {
    if (match.size() == 1) {
        record(match.front());
        return;
    }
    std::vector<FinishedGame> stamped = match;
    // One clock reading for the whole match, so every player's game carries the same end time.
    const int64_t now = clock_();
    for (FinishedGame& game : stamped) {
        game.endedAt = now;
    }
    // One empty place for each seat, sent as they are when there is no store or the write fails.
    std::vector<std::optional<int64_t>> places(match.size());
    RecordStore* const store = this->store();
    if (store == nullptr) {
        take(noFolder<std::vector<int64_t>>(), true);
        emit matchRecorded(places);
        return;
    }
    const RecordsResult<std::vector<int64_t>> kept = store->record(stamped);
    take(kept, true);
    if (kept.ok()) {
        lastFailure_.reset();
        for (std::size_t seat = 0; seat < places.size(); ++seat) {
            places[seat] = store->placeOf((*kept.value)[seat]).value;
        }
    }
    emit matchRecorded(places);
}

RecordStore* GameRecords::store() {
    // Made once, on the first call with a path; an empty path keeps store_ null, so every caller
    // reports the missing folder.
    if (!store_ && !path_.empty()) {
        store_ = std::make_unique<RecordStore>(path_, clock_);
    }
    return store_.get();
}

RecordsResult<RecordsSummary> GameRecords::summary(std::string_view person) {
    RecordStore* const record = store();
    if (record == nullptr) {
        return noFolder<RecordsSummary>();
    }
    RecordsResult<RecordsSummary> read = record->summary(person);
    take(read, false);
    return read;
}

RecordsResult<std::vector<std::string>> GameRecords::people() {
    RecordStore* const record = store();
    if (record == nullptr) {
        return noFolder<std::vector<std::string>>();
    }
    RecordsResult<std::vector<std::string>> read = record->people();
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
        // A failure to read is printed if it is the first, but not kept, so lastFailure() tells
        // only of writes; failureSaid_ is shared by both, so one first failure of either kind is
        // all that is printed.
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
