#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "advisor/SolutionFile.h"

namespace quibbix::advisor {
namespace {

namespace fs = std::filesystem;

// A small solution stands in for a solved one: the file does not care what the values are.
Solution madeUpSolution() {
    std::vector<double> values(TurnStartCount);
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<double>(i % 977) * 0.25;
    }
    return Solution(std::move(values));
}

class SolutionFile : public ::testing::Test {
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

TEST_F(SolutionFile, ReadsBackWhatItWrote) {
    const Solution solution = madeUpSolution();
    std::string problem;
    ASSERT_TRUE(writeSolution(solution, path, problem)) << problem;
    const auto read = readSolution(path, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_TRUE(std::ranges::equal(read->values(), solution.values()));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "the temporary file stays behind";
}

TEST_F(SolutionFile, NeverTrustsAFileThatIsNotWhatItWrote) {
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
        ASSERT_TRUE(writeSolution(madeUpSolution(), path, problem)) << problem;
        if (bad.offset != 0) {
            changeByte(bad.offset);
        }
        if (bad.newSize != 0) {
            fs::resize_file(path, static_cast<uintmax_t>(bad.newSize));
        }
        EXPECT_FALSE(readSolution(path, problem));
        EXPECT_NE(problem.find(bad.problem), std::string::npos) << problem;
    }
    std::string problem;
    EXPECT_FALSE(readSolution((folder / "missing").string(), problem));
    EXPECT_NE(problem.find("cannot open"), std::string::npos) << problem;
}

// A solution solved for a game of other numbers (as a shipped solution is, once a rule changes) is
// refused: its header carries the numbers it was solved for.
TEST_F(SolutionFile, ASolutionForOtherRulesIsNeverTrusted) {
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
        ASSERT_TRUE(writeSolution(madeUpSolution(), path, problem)) << problem;
        // The header's fingerprint, little-endian, after the magic, the version and the count.
        uint64_t fingerprint = rulesFingerprint(rule.rules);
        ASSERT_NE(fingerprint, rulesFingerprint(Rules));
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(16);
        for (int byte = 0; byte < 8; ++byte, fingerprint >>= 8) {
            file.put(static_cast<char>(fingerprint & 0xff));
        }
        file.close();
        EXPECT_FALSE(readSolution(path, problem));
        EXPECT_NE(problem.find("other rules"), std::string::npos) << problem;
    }
}

TEST_F(SolutionFile, AFileThatCannotBeTrustedIsSolvedAgainAndWrittenAnew) {
    std::string problem;
    ASSERT_TRUE(writeSolution(madeUpSolution(), path, problem)) << problem;
    changeByte(-100);
    const Solution solution = readOrSolve(path);
    std::string builtProblem;
    const auto built = readSolution(QUIBBIX_BEST_PLAY_TABLE, builtProblem);
    ASSERT_TRUE(built) << builtProblem;
    EXPECT_TRUE(std::ranges::equal(solution.values(), built->values()));
    const auto read = readSolution(path, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_TRUE(std::ranges::equal(read->values(), solution.values()));
}

// Without a solution to trust where the game shipped it, the game's is solved once and kept in the
// user's cache.
TEST_F(SolutionFile, WithoutTheShippedSolutionOneIsSolvedIntoTheCache) {
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", folder.c_str(), 1), 0);
    std::string problem;
    ASSERT_TRUE(writeSolution(madeUpSolution(), path, problem)) << problem;
    changeByte(40);
    const Solution solution = loadBestPlay(path);
    const std::string cached = (folder / "quibbix" / "best-play.table").string();
    EXPECT_EQ(cachedSolutionPath(), cached);
    const auto read = readSolution(cached, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_TRUE(std::ranges::equal(read->values(), solution.values()));
    // The shipped solution, once it can be trusted, comes first.
    ASSERT_TRUE(writeSolution(madeUpSolution(), path, problem)) << problem;
    EXPECT_TRUE(std::ranges::equal(loadBestPlay(path).values(), madeUpSolution().values()));
    ::unsetenv("XDG_CACHE_HOME");
}

TEST_F(SolutionFile, ASolutionThatCannotBeWrittenSaysWhy) {
    std::string problem;
    EXPECT_FALSE(
        writeSolution(madeUpSolution(), (folder / "no-such-folder" / "t").string(), problem));
    EXPECT_NE(problem.find("cannot write"), std::string::npos) << problem;
}

// The game finds its solution as it finds its sounds: beside the program (a build tree), then in
// ../share/quibbix/ (an installed program), else the path beside the program, which the loading
// then finds missing.
TEST_F(SolutionFile, TheShippedSolutionIsFoundBesideTheProgramThenInShare) {
    const fs::path bin = folder / "bin";
    const fs::path share = folder / "share/quibbix";
    fs::create_directories(bin);
    fs::create_directories(share);
    const std::string beside = (bin / "best-play.table").string();
    EXPECT_EQ(shippedSolutionPath(bin.string()), beside) << "found nowhere";
    std::ofstream((share / "best-play.table").string()).put('x');
    EXPECT_EQ(shippedSolutionPath(bin.string()), (share / "best-play.table").string());
    std::ofstream(beside).put('x');
    EXPECT_EQ(shippedSolutionPath(bin.string()), beside) << "beside the program comes first";
}

}  // namespace
}  // namespace quibbix::advisor
