// The record with 100,000 games: recording one more, and reading what the records window shows
// (the best ten, the statistics, the chart and the place of the latest game), each on a store
// already open and on one opened afresh (the first use in a run, with its quick_check).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// The slowest iteration, as a counter: a WAL checkpoint now and then costs more than the mean
// shows.
class Slowest {
  public:
    void start() { start_ = std::chrono::steady_clock::now(); }
    void stop() {
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start_;
        slowest_ = std::max(slowest_, took.count());
    }
    void report(benchmark::State& state) const { state.counters["slowest_ms"] = slowest_; }

  private:
    std::chrono::steady_clock::time_point start_;
    double slowest_ = 0;
};

void BM_RecordOneMore(benchmark::State& state) {
    RecordStore store(recordOfManyGames());
    readWhatTheWindowShows(store, state);
    int64_t seed = Games;
    Slowest slowest;
    for (auto _ : state) {
        slowest.start();
        recordOneMore(store, state, ++seed);
        slowest.stop();
    }
    slowest.report(state);
}
BENCHMARK(BM_RecordOneMore)->Unit(benchmark::kMillisecond);

void BM_ReadWhatTheWindowShows(benchmark::State& state) {
    RecordStore store(recordOfManyGames());
    readWhatTheWindowShows(store, state);
    Slowest slowest;
    for (auto _ : state) {
        slowest.start();
        readWhatTheWindowShows(store, state);
        slowest.stop();
    }
    slowest.report(state);
}
BENCHMARK(BM_ReadWhatTheWindowShows)->Unit(benchmark::kMillisecond);

void BM_OpenAndRecordOneMore(benchmark::State& state) {
    int64_t seed = 2 * Games;
    Slowest slowest;
    for (auto _ : state) {
        slowest.start();
        RecordStore store(recordOfManyGames());
        recordOneMore(store, state, ++seed);
        slowest.stop();
    }
    slowest.report(state);
}
BENCHMARK(BM_OpenAndRecordOneMore)->Unit(benchmark::kMillisecond);

void BM_OpenAndReadWhatTheWindowShows(benchmark::State& state) {
    Slowest slowest;
    for (auto _ : state) {
        slowest.start();
        RecordStore store(recordOfManyGames());
        readWhatTheWindowShows(store, state);
        slowest.stop();
    }
    slowest.report(state);
}
BENCHMARK(BM_OpenAndReadWhatTheWindowShows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quibbix

BENCHMARK_MAIN();
