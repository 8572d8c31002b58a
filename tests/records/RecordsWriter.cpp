// Records games into the record at argv[1] (argv[2] of them, or until killed) and writes "ID TOTAL"
// to standard output after each commit, in one unbuffered write, so that a test that kills it knows
// every game whose record() returned. With 0 games it only reads the record (opening it brings an
// older record up to date) and writes how many games the lone person has.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "records/RecordStore.h"
#include "tests/records/TestFolders.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: records_writer RECORD [GAMES]\n");
        return 2;
    }
    const long games = argc > 2 ? std::atol(argv[2]) : -1;
    quibbix::RecordStore store(argv[1]);
    if (games == 0) {
        const auto read = store.summary(1);
        if (!read.ok()) {
            std::fprintf(stderr, "%s\n", quibbix::describe(*read.failure).c_str());
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(read.value->statistics.gamesFinished));
        return 0;
    }
    for (long n = 0; games < 0 || n < games; ++n) {
        const quibbix::FinishedGame game = quibbix::test::sampleGame(getpid() + n);
        const auto recorded = store.record(game);
        if (!recorded.ok()) {
            std::fprintf(stderr, "%s\n", quibbix::describe(*recorded.failure).c_str());
            return 1;
        }
        const std::string line =
            std::to_string(*recorded.value) + " " + std::to_string(game.total) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return 1;
        }
    }
    return 0;
}
