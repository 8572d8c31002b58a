// The record and best play's advice as the program reaches them: through the module the build
// made, loaded at first use, and without it, as on a broken installation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "advisor/Hint.h"
#include "module/BestPlaySolution.h"
#include "records/RecordStore.h"
#include "tests/records/TestFolders.h"
#include "window/RecordAndAdviceOnDemand.h"

namespace quibbix {
namespace {

FinishedGame gameOf(int64_t total) {
    FinishedGame game;
    game.total = total;
    game.boxes[Box::Chance] = total;
    return game;
}

advisor::Moment firstRoll() {
    advisor::Moment moment;
    moment.faces = {2, 3, 3, 5, 6};
    moment.rollsLeft = 2;
    return moment;
}

std::vector<QMessageBox*> messages() {
    std::vector<QMessageBox*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            shown.push_back(box);
        }
    }
    return shown;
}

class OnDemand : public ::testing::Test {
  protected:
    test::TemporaryFolder folder;
    // The record is kept where the environment says: here, in the test's own folder.
    struct DataHome {
        QByteArray before = qgetenv("XDG_DATA_HOME");
        explicit DataHome(const std::filesystem::path& path) {
            qputenv("XDG_DATA_HOME", QByteArray::fromStdString(path.string()));
        }
        ~DataHome() { qputenv("XDG_DATA_HOME", before); }
    } dataHome{folder.path()};
    std::filesystem::path recordsPath = folder.path() / "quibbix" / "records.sqlite";
    QWidget board;
    int recording = 0;
    std::vector<std::pair<int64_t, std::optional<int64_t>>> recorded;
    std::vector<std::vector<std::optional<int64_t>>> matchesRecorded;

    RecordAndAdviceOnDemand make(std::string programDirectory) {
        return RecordAndAdviceOnDemand(
            {.window = &board,
             .recording = [this] { ++recording; },
             .recorded = [this](
                             int64_t total,
                             std::optional<int64_t> place) { recorded.emplace_back(total, place); },
             .matchRecorded =
                 [this](const std::vector<std::optional<int64_t>>& places) {
                     matchesRecorded.push_back(places);
                 },
             .hintsReady = [] {}},
            std::move(programDirectory));
    }

    ~OnDemand() override {
        for (QMessageBox* box : messages()) {
            delete box;
        }
    }
};

TEST_F(OnDemand, TheModuleIsFoundBesideTheProgramInTheBuildTree) {
    EXPECT_EQ(recordAndAdviceModulePath(QUIBBIX_PROGRAM_DIRECTORY), QUIBBIX_RECORD_AND_ADVICE);
}

// The full card waits for its place from the moment it is finished, and is told so once; the
// module is loaded and the game written after the frame, in one hand-off.
TEST_F(OnDemand, AFinishedGameIsRecordedThroughTheModule) {
    auto recordAndAdvice = make(QUIBBIX_PROGRAM_DIRECTORY);
    recordAndAdvice.recordFinished({gameOf(251)});
    EXPECT_EQ(recording, 1);
    EXPECT_TRUE(recorded.empty()) << "written after the frame, not during the move";
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0], std::make_pair(int64_t{251}, std::optional<int64_t>(1)));
    EXPECT_EQ(recording, 1) << "the module, once loaded, does not tell the board again";
    EXPECT_TRUE(recordAndAdvice.available());

    recordAndAdvice.recordFinished({gameOf(300)});
    EXPECT_EQ(recording, 2);
    EXPECT_EQ(recorded.size(), 1u) << "written after the frame, not during the move";
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[1], std::make_pair(int64_t{300}, std::optional<int64_t>(1)));
    EXPECT_EQ(recording, 2);
}

// A game of several players is one hand-off and one write; each person hears their place among
// their own games, and a computer has none.
TEST_F(OnDemand, AGameOfSeveralPlayersIsRecordedAsOne) {
    auto recordAndAdvice = make(QUIBBIX_PROGRAM_DIRECTORY);
    std::vector<FinishedGame> games{gameOf(180), gameOf(240), gameOf(200)};
    const std::vector<std::string> names{"Ann", "", "Ben"};
    const int64_t places[] = {3, 1, 2};
    for (size_t seat = 0; seat < games.size(); ++seat) {
        games[seat].name = names[seat];
        games[seat].players = 3;
        games[seat].place = places[seat];
    }
    games[1].computer = ComputerLevel::Strong;
    recordAndAdvice.recordFinished(games);
    EXPECT_EQ(recording, 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(recorded.empty()) << "told as a game of several players";
    ASSERT_EQ(matchesRecorded.size(), 1u);
    EXPECT_EQ(matchesRecorded[0], (std::vector<std::optional<int64_t>>{1, std::nullopt, 1}))
        << "each person's first game is their best; the computer has no place";
}

TEST_F(OnDemand, AGameFinishedJustBeforeTheProgramEndsIsStillKept) {
    {
        auto recordAndAdvice = make(QUIBBIX_PROGRAM_DIRECTORY);
        recordAndAdvice.recordFinished({gameOf(199)});
    }
    RecordStore store(recordsPath);
    const RecordsResult<RecordsSummary> kept = store.summary();
    ASSERT_TRUE(kept.ok());
    ASSERT_EQ(kept.value->bestTen.size(), 1u);
    EXPECT_EQ(kept.value->bestTen[0].total, 199);
}

TEST_F(OnDemand, TheHintIsBestPlaysFromTheShippedSolution) {
    auto recordAndAdvice = make(QUIBBIX_PROGRAM_DIRECTORY);
    const std::optional<advisor::Hint> hint = recordAndAdvice.hintAt(firstRoll());
    BestPlaySolution shipped{QUIBBIX_BEST_PLAY_TABLE};
    const std::optional<advisor::Hint> expected = shipped.hintAt(firstRoll());
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->kind, expected->kind);
    EXPECT_EQ(hint->held, expected->held);
    EXPECT_DOUBLE_EQ(hint->expectedFinal, expected->expectedFinal);
}

// A broken installation: the game plays on, says why once on standard error, and tells a player who
// asks once; a finished game is told without a place.
TEST_F(OnDemand, WithoutTheModuleTheGamePlaysOnAndSaysWhy) {
    // A program without its module, neither beside it nor where it would be installed.
    const std::string program = (folder.path() / "bin").string();
    const std::string missing = recordAndAdviceModulePath(program);
    auto recordAndAdvice = make(program);
    testing::internal::CaptureStderr();
    recordAndAdvice.recordFinished({gameOf(251)});
    EXPECT_EQ(recording, 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(recordAndAdvice.available());
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0], std::make_pair(int64_t{251}, std::optional<int64_t>()));
    EXPECT_TRUE(messages().empty()) << "nothing pops up at the card's end";

    EXPECT_FALSE(recordAndAdvice.hintAt(firstRoll()));
    recordAndAdvice.showRecords();
    recordAndAdvice.showReview({});
    recordAndAdvice.recordFinished({gameOf(180)});
    QCoreApplication::sendPostedEvents();
    const std::string said = testing::internal::GetCapturedStderr();

    const std::string line = "quibbix: the record, hints and review are not available: " + missing;
    const size_t at = said.find(line);
    EXPECT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find("quibbix: ", at + 1), std::string::npos) << "once: " << said;
    const std::vector<QMessageBox*> shown = messages();
    ASSERT_EQ(shown.size(), 1u) << "the player is told once";
    EXPECT_TRUE(shown[0]->text().contains(QString::fromStdString(missing)));
    EXPECT_EQ(recording, 1) << "a later game awaits no place";
    EXPECT_EQ(recorded.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(recordsPath));
}

// A module another version left beside the program, or one of this version built against other
// types than the program's, would not fit: never called, and the player is told why.
TEST_F(OnDemand, AModuleThatDoesNotFitIsNotUsed) {
    const std::string thisInterface = std::to_string(RecordAndAdviceInterface);
    const std::string otherInterface = std::to_string(RecordAndAdviceInterface + 1);
    const struct {
        const char* directory;
        std::string why;
    } cases[] = {
        {QUIBBIX_OTHER_VERSION_DIRECTORY,
         "record-and-advice.so is of another version (0.1) than the game (" QUIBBIX_VERSION ")"},
        {QUIBBIX_OTHER_INTERFACE_DIRECTORY, "record-and-advice.so is of another interface (" +
                                                otherInterface + ") than the game (" +
                                                thisInterface + ")"},
    };
    for (const auto& unfit : cases) {
        SCOPED_TRACE(unfit.directory);
        auto recordAndAdvice = make(unfit.directory);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(recordAndAdvice.hintAt(firstRoll()));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(recordAndAdvice.available());
        EXPECT_NE(said.find(unfit.why), std::string::npos) << said;
        const std::vector<QMessageBox*> shown = messages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0]->text().contains(QString::fromStdString(unfit.why)));
        delete shown[0];
    }
}

}  // namespace
}  // namespace quibbix
