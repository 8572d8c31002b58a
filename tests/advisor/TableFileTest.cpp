#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "advisor/TableFile.h"

namespace quibbix::advisor {
namespace {

namespace fs = std::filesystem;

// A small table stands in for a solved one: the file does not care what the values are.
ValueTable madeUpTable() {
    std::vector<double> values(TurnStartCount);
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<double>(i % 977) * 0.25;
    }
    return ValueTable(std::move(values));
}

class TableFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("quibbix-table-test-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "best-play.table").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    // Changes one byte of the file at `offset` from the start (negative: from the end).
    void changeByte(long offset) {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(offset, offset < 0 ? std::ios::end : std::ios::beg);
        const auto where = file.tellg();
        char byte = 0;
        file.read(&byte, 1);
        file.seekp(where);
        byte = static_cast<char>(byte ^ 0x10);
        file.write(&byte, 1);
    }

    fs::path folder;
    std::string path;
};

TEST_F(TableFile, ReadsBackWhatItWrote) {
    const ValueTable table = madeUpTable();
    std::string problem;
    ASSERT_TRUE(writeTable(table, path, problem)) << problem;
    const auto read = readTable(path, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_TRUE(std::ranges::equal(read->values(), table.values()));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "the temporary file stays behind";
}

TEST_F(TableFile, NeverTrustsAFileThatIsNotWhatItWrote) {
    const struct {
        const char* what;
        long offset;   // the byte changed; 0 for none
        long newSize;  // the size cut to; 0 for none
        const char* problem;
    } cases[] = {
        {"a value changed", -3, 0, "damaged"},
        {"the first value changed", 33, 0, "damaged"},
        {"the version changed", 8, 0, "another version"},
        {"the rules changed", 17, 0, "other rules"},
        {"not a table", 1, 0, "not a table"},
        {"cut short", 0, 1000, "size"},
        {"cut inside the header", 0, 20, "not a table"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        std::string problem;
        ASSERT_TRUE(writeTable(madeUpTable(), path, problem)) << problem;
        if (bad.offset != 0) {
            changeByte(bad.offset);
        }
        if (bad.newSize != 0) {
            fs::resize_file(path, static_cast<uintmax_t>(bad.newSize));
        }
        EXPECT_FALSE(readTable(path, problem));
        EXPECT_NE(problem.find(bad.problem), std::string::npos) << problem;
    }
    std::string problem;
    EXPECT_FALSE(readTable((folder / "missing").string(), problem));
    EXPECT_NE(problem.find("cannot open"), std::string::npos) << problem;
}

// A table solved for a game of other numbers (as a shipped table is, once a rule changes) is
// refused: its header carries the numbers it was solved for.
TEST_F(TableFile, ATableSolvedForOtherRulesIsNeverTrusted) {
    const struct {
        const char* what;
        GameRules rules;
    } changed[] = {
        {"the bonus's threshold", {63, 35, 50, 100}},
        {"the bonus", {62, 30, 50, 100}},
        {"the first award", {62, 35, 40, 100}},
        {"the later awards", {62, 35, 50, 200}},
    };
    for (const auto& rule : changed) {
        SCOPED_TRACE(rule.what);
        std::string problem;
        ASSERT_TRUE(writeTable(madeUpTable(), path, problem)) << problem;
        // The header's fingerprint, little-endian, after the magic, the version and the count.
        uint64_t fingerprint = rulesFingerprint(rule.rules);
        ASSERT_NE(fingerprint, rulesFingerprint(Rules));
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(16);
        for (int byte = 0; byte < 8; ++byte, fingerprint >>= 8) {
            file.put(static_cast<char>(fingerprint & 0xff));
        }
        file.close();
        EXPECT_FALSE(readTable(path, problem));
        EXPECT_NE(problem.find("other rules"), std::string::npos) << problem;
    }
}

TEST_F(TableFile, AFileThatCannotBeTrustedIsSolvedAgainAndWrittenAnew) {
    std::string problem;
    ASSERT_TRUE(writeTable(madeUpTable(), path, problem)) << problem;
    changeByte(-100);
    const ValueTable table = readOrSolve(path);
    std::string builtProblem;
    const auto built = readTable(QUIBBIX_BEST_PLAY_TABLE, builtProblem);
    ASSERT_TRUE(built) << builtProblem;
    EXPECT_TRUE(std::ranges::equal(table.values(), built->values()));
    const auto read = readTable(path, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_TRUE(std::ranges::equal(read->values(), table.values()));
}

// Without a table to trust where the game shipped it, the game's is solved once and kept in the
// user's cache.
TEST_F(TableFile, WithoutTheShippedTableOneIsSolvedIntoTheCache) {
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", folder.c_str(), 1), 0);
    std::string problem;
    ASSERT_TRUE(writeTable(madeUpTable(), path, problem)) << problem;
    changeByte(40);
    const ValueTable table = loadBestPlay(path);
    const std::string cached = (folder / "quibbix" / "best-play.table").string();
    EXPECT_EQ(cachedTablePath(), cached);
    const auto read = readTable(cached, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_TRUE(std::ranges::equal(read->values(), table.values()));
    // The shipped table, once it can be trusted, comes first.
    ASSERT_TRUE(writeTable(madeUpTable(), path, problem)) << problem;
    EXPECT_TRUE(std::ranges::equal(loadBestPlay(path).values(), madeUpTable().values()));
    ::unsetenv("XDG_CACHE_HOME");
}

TEST_F(TableFile, ATableThatCannotBeWrittenSaysWhy) {
    std::string problem;
    EXPECT_FALSE(writeTable(madeUpTable(), (folder / "no-such-folder" / "t").string(), problem));
    EXPECT_NE(problem.find("cannot write"), std::string::npos) << problem;
}

// The game finds its table as it finds its sounds: beside the program (a build tree), then in
// ../share/quibbix/ (an installed program), else the path beside the program, which the loading
// then finds missing.
TEST_F(TableFile, TheShippedTableIsFoundBesideTheProgramThenInShare) {
    const fs::path bin = folder / "bin";
    const fs::path share = folder / "share/quibbix";
    fs::create_directories(bin);
    fs::create_directories(share);
    const std::string beside = (bin / "best-play.table").string();
    EXPECT_EQ(shippedTablePath(bin.string()), beside) << "found nowhere";
    std::ofstream((share / "best-play.table").string()).put('x');
    EXPECT_EQ(shippedTablePath(bin.string()), (share / "best-play.table").string());
    std::ofstream(beside).put('x');
    EXPECT_EQ(shippedTablePath(bin.string()), beside) << "beside the program comes first";
}

}  // namespace
}  // namespace quibbix::advisor
