/*
 * Checks how a sound's file is found against a temporary install prefix that each test makes and
 * removes. A sound found beside the program's directory wins over one in the installed sounds
 * folder. A name found in neither place still gets the path beside the program. FileCuePlayer is
 * driven through stub directory and output classes that record each path handed to them.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sound/FileCuePlayer.h"
#include "sound/SoundLookup.h"

namespace quibbix {
namespace {

namespace fs = std::filesystem;

// A prefix as an install makes it: the program in bin/, the sounds in share/quibbix/sounds/.
class SoundLookup : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quibbix-sounds-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer itself, so pattern needs mutable storage and
        // afterwards names the created directory. The ASSERT ends SetUp if no directory was made.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        prefix_ = pattern;
        fs::create_directories(bin());
        fs::create_directories(shared());
    }
    // Deleting the whole prefix gives each test an empty tree of its own.
    void TearDown() override { fs::remove_all(prefix_); }

    fs::path bin() const { return prefix_ / "bin"; }
    fs::path shared() const { return prefix_ / "share/quibbix/sounds"; }
    // Only whether the entry exists and is a regular file matters to the lookup. The bytes just
    // make the file non-empty.
    static void Touch(const fs::path& file) { std::ofstream(file) << "RIFF"; }

    fs::path prefix_;
};

TEST_F(SoundLookup, BesideTheProgramFirstThenTheInstalledFolder) {
    Touch(bin() / "both.wav");
    Touch(shared() / "both.wav");
    Touch(bin() / "beside.wav");
    Touch(shared() / "installed.wav");
    fs::create_directory(bin() / "folder.wav");  // not a file: does not count as found
    Touch(shared() / "folder.wav");

    const std::string program = bin().string();
    // The expected strings are compared as exact text. The program side gets "/" plus the name,
    // and the installed side already ends in a slash.
    const std::string installed = shared().string() + "/";
    const struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"both.wav", program + "/both.wav"},
        {"beside.wav", program + "/beside.wav"},
        {"installed.wav", installed + "installed.wav"},
        {"folder.wav", installed + "folder.wav"},
        {"missing.wav", program + "/missing.wav"},  // played as missing, beside the program
    };
    for (const auto& c : cases) {
        // Labels any failure with the case's file name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(soundFilePath(program, c.name), c.expected);
    }
}

TEST_F(SoundLookup, ADirectoryWithATrailingSlashGetsNoSecondOne) {
    Touch(shared() / "cheer.wav");
    // Both checks compare exact text, so a doubled slash in either the installed path or the path
    // beside the program would fail.
    EXPECT_EQ(soundFilePath(bin().string() + "/", "cheer.wav"), (shared() / "cheer.wav").string());
    Touch(bin() / "cheer.wav");
    EXPECT_EQ(soundFilePath(bin().string() + "/", "cheer.wav"), bin().string() + "/cheer.wav");
}

TEST_F(SoundLookup, TheCuePlayerPlaysTheInstalledCopy) {
    Touch(shared() / "rolldice.wav");
    struct Directory : ProgramDirectory {
        std::string where;
        // Stands in for the program's location, reporting the temporary bin directory.
        std::string path() const override { return where; }
    } directory;
    directory.where = bin().string();
    struct Output : AudioOutput {
        std::vector<std::string> files;
        // Records the path instead of playing it.
        void playFile(const std::string& file) override { files.push_back(file); }
    } output;
    FileCuePlayer player(directory, output);
    player.play(Cue::Roll);
    ASSERT_EQ(output.files.size(), 1u);
    // fs::equivalent compares the files themselves, so the path text may take another form as long
    // as it names the installed copy. Both files must exist for the check to pass.
    EXPECT_TRUE(fs::equivalent(output.files[0], shared() / "rolldice.wav")) << output.files[0];
}

// No sound files exist under these directories here, so each cue falls back to the path beside the
// program. The "/" case shows that no second slash is added at the root.
TEST(CueFiles, LieBesideTheProgram) {
    const struct {
        Cue cue;
        const char* directory;
        const char* path;
    } cases[] = {
        {Cue::Roll, "/opt/quibbix", "/opt/quibbix/rolldice.wav"},
        {Cue::Shake, "/opt/quibbix", "/opt/quibbix/Shakedice.wav"},
        {Cue::DieClick, "/opt/quibbix", "/opt/quibbix/softplop.wav"},
        {Cue::Cheer, "/opt/quibbix", "/opt/quibbix/cheer.wav"},
        {Cue::Reset, "/opt/quibbix", "/opt/quibbix/pop2.wav"},
        {Cue::Roll, "/", "/rolldice.wav"},
    };
    struct Directory : ProgramDirectory {
        std::string directory;
        std::string path() const override { return directory; }
    };
    struct Output : AudioOutput {
        std::vector<std::string> files;
        void playFile(const std::string& file) override { files.push_back(file); }
    };
    // A fresh directory and output for each case keep the recorded list down to this cue alone.
    for (const auto& c : cases) {
        Directory directory;
        directory.directory = c.directory;
        Output output;
        FileCuePlayer player(directory, output);
        player.play(c.cue);
        EXPECT_EQ(output.files, std::vector<std::string>{c.path});
    }
}

}  // namespace
}  // namespace quibbix
