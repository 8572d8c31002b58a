// The record with 100,000 games: recording one more, and reading what the records window shows
// (the best ten, the statistics, the chart and the place of the latest game), each on a store
// already open and on one opened afresh (the first use in a run, with its quick_check).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "records/RecordStore.h"
#include "tests/records/TestFolders.h"

namespace quibbix {
namespace {

constexpr int64_t Games = 100'000;

// Made once on a tmpfs (where a commit does not wait for the disk), then copied to the temporary
// folder on disk, where it is measured.
const std::filesystem::path& recordOfManyGames() {
    static test::TemporaryFolder onDisk;
    static const std::filesystem::path path = [] {
        const std::filesystem::path made = "/dev/shm/quibbix-records-bench.sqlite";
        std::filesystem::remove(made);
        {
            RecordStore store(made);
            for (int64_t n = 1; n <= Games; ++n) {
                if (!store.record(test::sampleGame(n)).ok()) {
                    std::fprintf(stderr, "could not make the record of %lld games\n",
                                 static_cast<long long>(Games));
                    std::exit(1);
                }
            }
        }
        const auto copy = onDisk.path() / "records.sqlite";
        std::filesystem::copy_file(made, copy);
        std::filesystem::remove(made);
        return copy;
    }();
    return path;
}

void readWhatTheWindowShows(RecordStore& store, benchmark::State& state) {
    const auto summary = store.summary();
    if (!summary.ok() || summary.value->statistics.gamesFinished < Games) {
        state.SkipWithError("the record could not be read");
        return;
    }
    const auto place = store.placeOf(summary.value->statistics.gamesFinished);
    benchmark::DoNotOptimize(place);
}

void recordOneMore(RecordStore& store, benchmark::State& state, int64_t seed) {
    if (!store.record(test::sampleGame(seed)).ok()) {
        state.SkipWithError("the game could not be recorded");
    }
}

void BM_RecordOneMore(benchmark::State& state) {
    RecordStore store(recordOfManyGames());
    readWhatTheWindowShows(store, state);
    int64_t seed = Games;
    for (auto _ : state) {
        recordOneMore(store, state, ++seed);
    }
}
BENCHMARK(BM_RecordOneMore)->Unit(benchmark::kMillisecond);

void BM_ReadWhatTheWindowShows(benchmark::State& state) {
    RecordStore store(recordOfManyGames());
    readWhatTheWindowShows(store, state);
    for (auto _ : state) {
        readWhatTheWindowShows(store, state);
    }
}
BENCHMARK(BM_ReadWhatTheWindowShows)->Unit(benchmark::kMillisecond);

void BM_OpenAndRecordOneMore(benchmark::State& state) {
    int64_t seed = 2 * Games;
    for (auto _ : state) {
        RecordStore store(recordOfManyGames());
        recordOneMore(store, state, ++seed);
    }
}
BENCHMARK(BM_OpenAndRecordOneMore)->Unit(benchmark::kMillisecond);

void BM_OpenAndReadWhatTheWindowShows(benchmark::State& state) {
    for (auto _ : state) {
        RecordStore store(recordOfManyGames());
        readWhatTheWindowShows(store, state);
    }
}
BENCHMARK(BM_OpenAndReadWhatTheWindowShows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quibbix

BENCHMARK_MAIN();
