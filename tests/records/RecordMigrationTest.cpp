/*
 * Checks that a record made by the released game (the fixture record-v1.sqlite) is brought up to
 * date when opened, and that nothing it held is lost. readExpected parses record-v1.expected,
 * which holds what the release itself read back. The tests compare that against a copy of the
 * fixture opened with a RecordStore. The fixture is always copied into a temporary folder first,
 * because opening it changes the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "records/RecordStore.h"
#include "tests/records/TestFolders.h"

namespace quibbix {
namespace {

using test::TemporaryFolder;

// Path of the fixture folder, given at build time through QUIBBIX_RECORDS_FIXTURES.
const std::filesystem::path Fixtures = QUIBBIX_RECORDS_FIXTURES;

// What the released record read back from record-v1.sqlite (fixtures/README.md).
struct ReadByTheRelease {
    // The game's id is not stored: the file lists games in id order, so index i holds game i + 1.
    std::vector<FinishedGame> games;  // game i + 1 at i
    // Parallel to games: places[i] is the place of game i + 1.
    std::vector<int64_t> places;
    RecordsStatistics statistics;
    std::vector<BestGame> bestTen;
    std::vector<ChartPoint> chart400;
    std::vector<ChartPoint> chart2;
};

// Each line starts with a word naming its kind and is followed by that kind's fields, separated by
// spaces. A "game" line reads its id, end time, total, bonus, every box, awards, undo and hint
// flags, and then its place. Every line that is not a game, statistics or best line is read as a
// chart point, to chart400 when its kind is "chart400" and to chart2 otherwise.
ReadByTheRelease readExpected() {
    ReadByTheRelease expected;
    std::ifstream file(Fixtures / "record-v1.expected");
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "game") {
            FinishedGame game;
            int64_t id = 0;
            int64_t place = 0;
            in >> id >> game.endedAt >> game.total >> game.bonus;
            for (int64_t& points : game.boxes) {
                in >> points;
            }
            in >> game.fiveOfAKindAwards >> game.undoUsed >> game.hintShown >> place;
            expected.games.push_back(game);
            expected.places.push_back(place);
        } else if (kind == "statistics") {
            RecordsStatistics& s = expected.statistics;
            in >> s.gamesFinished >> s.average >> s.best >> s.bonusGames >> s.fiveOfAKindGames;
        } else if (kind == "best") {
            BestGame best;
            in >> best.gameId >> best.endedAt >> best.total >> best.undoUsed >> best.hintShown >>
                best.latest;
            expected.bestTen.push_back(best);
        } else {
            ChartPoint point;
            in >> point.firstGame >> point.lastGame >> point.average >> point.lowest >>
                point.highest;
            (kind == "chart400" ? expected.chart400 : expected.chart2).push_back(point);
        }
        // A line with missing or unparsable fields fails the test and names the line, rather than
        // adding a partly read entry.
        EXPECT_FALSE(in.fail()) << "cannot read: " << line;
    }
    return expected;
}

// The released game's record, copied: opening it brings it up to date.
std::filesystem::path copyOfTheReleasedRecord(const TemporaryFolder& folder) {
    const auto path = folder.path() / "records.sqlite";
    // Copies the fixture and does not open it in place, so every test starts from the released
    // bytes and the fixture itself is never migrated.
    std::filesystem::copy_file(Fixtures / "record-v1.sqlite", path);
    return path;
}

TEST(RecordMigration, KeepsEveryGameOfARecordMadeByTheReleasedGame) {
    const ReadByTheRelease expected = readExpected();
    // The fixture holds 130 games; a smaller parse would let the per-game loop pass on too little
    // data.
    ASSERT_EQ(expected.games.size(), 130U);
    TemporaryFolder folder;
    const auto path = copyOfTheReleasedRecord(folder);
    RecordStore store(path);

    const auto summary = store.summary();
    ASSERT_TRUE(summary.ok()) << describe(*summary.failure);
    EXPECT_FALSE(summary.keptAside);
    EXPECT_EQ(summary.value->statistics, expected.statistics);
    EXPECT_EQ(summary.value->bestTen, expected.bestTen);
    // summary() with no point count is compared with the 400-point chart and summary(2) with the
    // 2-point chart.
    EXPECT_EQ(summary.value->chart, expected.chart400);
    EXPECT_EQ(store.summary(2).value->chart, expected.chart2);
    for (std::size_t i = 0; i < expected.games.size(); ++i) {
        const auto id = static_cast<int64_t>(i) + 1;
        SCOPED_TRACE("game " + std::to_string(id));
        // Each the lone person's game of a game played alone.
        EXPECT_EQ(store.game(id).value, expected.games[i]);
        EXPECT_EQ(store.placeOf(id).value, expected.places[i]);
    }
    // The migration must not add games: there is nothing after game 130.
    EXPECT_FALSE(store.game(131).value);
    // Every migrated game belongs to the one unnamed person, so that name is the only one listed.
    EXPECT_EQ(store.people().value, std::vector<std::string>{""});
}

// Games recorded after the migration continue the old ids from 131 and are ranked against the old
// games.
TEST(RecordMigration, GamesRecordedAfterTheMigrationFollowTheOldOnes) {
    const ReadByTheRelease expected = readExpected();
    TemporaryFolder folder;
    RecordStore store(copyOfTheReleasedRecord(folder));
    FinishedGame best = test::sampleGame(131);
    // One more than the old best, so game 131 must take first place over all 130 migrated games.
    best.total = expected.statistics.best + 1;
    ASSERT_EQ(store.record(best).value, 131);
    EXPECT_EQ(store.placeOf(131).value, 1);
    FinishedGame ann = test::sampleGame(132);
    ann.name = "Ann";
    ann.players = 2;
    FinishedGame computer = test::sampleGame(133);
    computer.computer = ComputerLevel::Perfect;
    computer.players = 2;
    computer.place = 2;
    // A two-player match of Ann and a computer takes the next two ids in the order given.
    ASSERT_EQ(store.record({ann, computer}).value, (std::vector<int64_t>{132, 133}));

    const auto summary = store.summary();
    ASSERT_TRUE(summary.ok());
    // 130 old games plus game 131; Ann's and the computer's games are not counted in the unnamed
    // person's summary.
    EXPECT_EQ(summary.value->statistics.gamesFinished, 131);
    EXPECT_EQ(summary.value->statistics.best, best.total);
    EXPECT_EQ(summary.value->bestTen.front(),
              (BestGame{131, best.endedAt, best.total, best.undoUsed, best.hintShown, true}));
    EXPECT_EQ(summary.value->chart.back(),
              (ChartPoint{131, 131, static_cast<double>(best.total), best.total, best.total}));
    // Ann's first game is the first of her own.
    const auto anns = store.summary("Ann");
    ASSERT_TRUE(anns.ok());
    EXPECT_EQ(
        anns.value->chart,
        (std::vector<ChartPoint>{{1, 1, static_cast<double>(ann.total), ann.total, ann.total}}));
    EXPECT_EQ(store.people().value, (std::vector<std::string>{"", "Ann"}));
}

}  // namespace
}  // namespace quibbix
