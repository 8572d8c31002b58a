#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "advisor/GameJournal.h"
#include "game/Game.h"
#include "platform/pulse/PulseAudioOutput.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/WindowSystem.h"
#include "ports/SeededRandom.h"
#include "sound/FileCuePlayer.h"
#include "window/Arguments.h"
#include "window/BoardWindow.h"
#include "window/DiceSeed.h"
#include "window/PlayerLanguage.h"
#include "window/RecordAndAdviceOnDemand.h"
#include "window/StartupMessages.h"

namespace {

// --help and --version end the program at once through the parser's show functions; refused
// arguments end it with one line. Returns the exit code when the program is to end here; else the
// players asked for, if any, are in `players`.
std::optional<int> handleArguments(const QStringList& arguments, bool refuse,
                                   std::optional<std::vector<quibbix::Player>>* players = nullptr) {
    QCommandLineParser parser;
    quibbix::ArgumentsVerdict verdict = quibbix::judgeArguments(parser, arguments, refuse);
    if (players != nullptr) {
        *players = std::move(verdict.players);
    }
    switch (verdict.action) {
        case quibbix::ArgumentsVerdict::Action::Help:
            parser.showHelp(EXIT_SUCCESS);
        case quibbix::ArgumentsVerdict::Action::Version:
            parser.showVersion();
        case quibbix::ArgumentsVerdict::Action::Refuse:
            std::fputs(qUtf8Printable(quibbix::refusalLine(verdict.error)), stderr);
            return quibbix::BadArguments;
        case quibbix::ArgumentsVerdict::Action::Play:
            break;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName("quibbix");
    QCoreApplication::setApplicationVersion(QUIBBIX_VERSION);
    if (argc > 1) {
        // --help and --version answer without a display (with no argument there is nothing to
        // answer, and no application object to make twice). Arguments that look wrong here may
        // still be Qt's own platform options (-platform, -display, ...), which only the GUI
        // application below takes out, so they are judged after it.
        const QCoreApplication withoutDisplay(argc, argv);
        const quibbix::PlayerLanguage language;
        if (const auto exitCode = handleArguments(withoutDisplay.arguments(), false)) {
            return *exitCode;
        }
    }

    // A test or a replay gives the dice their seed, so that the same moves roll the same dice.
    std::optional<uint32_t> diceSeed;
    if (const char* given = std::getenv(quibbix::DiceSeedVariable); given && *given) {
        diceSeed = quibbix::diceSeedFrom(given);
        if (!diceSeed) {
            std::fprintf(stderr,
                         "quibbix: %s must be a whole number from 0 to 4294967295, not '%s'\n",
                         quibbix::DiceSeedVariable, given);
            return quibbix::BadArguments;
        }
    }

    // The board alone takes longer to decode than anything else before the window shows; it and the
    // other pictures are decoded on a thread of their own while the application connects to the
    // display (or, should no thread be had, when the window asks for them: Qt's thread pool would
    // leave the task unstarted then, and the program waiting for it). This is before the board
    // exists; every piece of work off the board's thread after it runs in Qt's thread pools.
    // The words painted on the board and the buttons are in the player's language.
    std::future<quibbix::SkinPictures> pictures =
        std::async(std::launch::async | std::launch::deferred, quibbix::loadSkinPictures,
                   std::cref(quibbix::wordedPicturesFor(QLocale())));

    const QtMessageHandler platformMessages = quibbix::holdStartupMessages();
    QApplication application(argc, argv);
    quibbix::releaseStartupMessages(platformMessages);
    const quibbix::PlayerLanguage language;
    // Taken before the arguments are judged: --help and --version end the process with exit(),
    // which must not tear down Qt's statics while the thread still decodes with them.
    quibbix::SkinPictures decoded = pictures.get();
    std::optional<std::vector<quibbix::Player>> players;
    if (const auto exitCode = handleArguments(application.arguments(), true, &players)) {
        return *exitCode;
    }
    QGuiApplication::setDesktopFileName(QUIBBIX_DESKTOP_ID);

    // The program: the sound server's output, the cues played on it once the frame they go with
    // is painted, the dice seeded from the time of day (or as given), the window system the board
    // shows on, the window that shows the game, the questions asked over it, and the game.
    quibbix::PulseAudioOutput audio("Quibbix");
    quibbix::AfterFrameAudioOutput audioAfterFrame(audio);
    const quibbix::ApplicationDirectory directory;
    quibbix::FileCuePlayer sounds(directory, audioAfterFrame);
    const uint32_t seed = diceSeed.value_or(quibbix::seedAt(quibbix::secondsSinceMidnight()));
    quibbix::SeededRandom random(seed);
    const std::unique_ptr<quibbix::WindowSystem> windowSystem =
        quibbix::windowSystemOfThisSession();
    quibbix::BoardWindow window(std::move(decoded), *windowSystem);
    quibbix::MessageBoxQuestions questions(&window, *windowSystem);
    // The record of finished games and best play for the hints and the review: a module loaded
    // when a game is finished or the player first asks for one of them, never here.
    quibbix::RecordAndAdviceOnDemand recordAndAdvice(
        {.window = &window,
         .recording = [&window] { window.recordingGame(); },
         .recorded = [&window](int64_t total,
                               std::optional<int64_t> place) { window.gameRecorded(total, place); },
         .matchRecorded =
             [&window](const std::vector<std::optional<int64_t>>& places) {
                 window.matchRecorded(places);
             },
         .hintsReady = [&window] { window.hintsReady(); }},
        directory.path());
    quibbix::Game game(window.view(), window.tableSize(),
                       quibbix::Services{random, questions, sounds, recordAndAdvice});
    // The journal of the game's decisions, for its review.
    quibbix::advisor::GameJournal journal;
    game.observe(journal);
    const auto available = [&recordAndAdvice] { return recordAndAdvice.available(); };
    window.offerReview([&] { recordAndAdvice.showReview(journal.entries()); }, available);
    // The players of the command line play at the speed the player chose last.
    std::optional<quibbix::PlayersChoice> choice;
    if (players) {
        choice = quibbix::PlayersChoice{
            .players = std::move(*players),
            .speed = quibbix::keptPlayersChoice().value_or(quibbix::PlayersChoice{}).speed};
    }
    // The computer opponents draw their choices from the dice's seed, so that a replay of the same
    // moves plays the same game.
    window.play(
        game,
        [&recordAndAdvice](int player, quibbix::ComputerLevel level, uint64_t gameSeed,
                           const quibbix::GameState& state) {
            return recordAndAdvice.computerMoveAt(player, level, gameSeed, state);
        },
        seed, std::move(choice));
    window.offerRecords([&] { recordAndAdvice.showRecords(); }, available);
    window.offerHints(
        [&](const quibbix::advisor::Moment& moment) { return recordAndAdvice.hintAt(moment); },
        available);
    window.show();
    return application.exec();
}
