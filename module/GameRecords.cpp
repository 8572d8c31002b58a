#include "module/GameRecords.h"

#include <cstdio>
#include <utility>

namespace quibbix {
namespace {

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
    stamped.endedAt = clock_();
    RecordStore* const store = this->store();
    if (store == nullptr) {
        take(noFolder<int64_t>(), true);
        emit recorded(game.total, std::nullopt);
        return;
    }
    const RecordsResult<int64_t> kept = store->record(stamped);
    take(kept, true);
    std::optional<int64_t> place;
    if (kept.ok()) {
        lastFailure_.reset();
        place = store->placeOf(*kept.value).value;
    }
    emit recorded(game.total, place);
}

RecordStore* GameRecords::store() {
    if (!store_ && !path_.empty()) {
        store_ = std::make_unique<RecordStore>(path_, clock_);
    }
    return store_.get();
}

RecordsResult<RecordsSummary> GameRecords::summary() {
    RecordStore* const record = store();
    if (record == nullptr) {
        return noFolder<RecordsSummary>();
    }
    RecordsResult<RecordsSummary> read = record->summary();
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
