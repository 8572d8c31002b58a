// The scorecard painted by the game's own window, for the end-to-end tests to read the numbers on a
// screenshot exactly: the window is built as the game builds it, its fifteen score places are given
// the points on the command line, and its picture is saved. Run on the same X server as the game,
// it paints with the same fonts and settings, so a place on the screen equals its place here pixel
// for pixel exactly when both show the same text. Usage: quibbix_card_picture OUT.png ONES TWOS ...
// CHANCE FIVE-OF-A-KIND BONUS TOTAL (fifteen numbers, "-" for a blank place), or
// quibbix_card_picture --captions for the names of the fifteen places as the game speaks them, a
// line each.
#include <QApplication>
#include <QPixmap>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/Box.h"
#include "game/Game.h"
#include "platform/qt/WindowSystem.h"
#include "ports/SeededRandom.h"
#include "window/BoardWindow.h"
#include "window/Controls.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--captions") {
        for (quibbix::Box box : quibbix::AllBoxes) {
            std::printf("%s\n", std::string(quibbix::captionOf(box).name).c_str());
        }
        std::printf("%s\n%s\n", std::string(quibbix::BonusCaption.name).c_str(),
                    std::string(quibbix::TotalCaption.name).c_str());
        return 0;
    }
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    constexpr int Places = quibbix::BoxCount + 2;
    if (arguments.size() != 2 + Places) {
        std::fprintf(stderr, "usage: quibbix_card_picture OUT.png and %d numbers (- for blank)\n",
                     Places);
        return 2;
    }
    QStringList names;
    for (quibbix::Box box : quibbix::AllBoxes) {
        names << QStringLiteral("box%1").arg(quibbix::rowOf(box));
    }
    names << QStringLiteral("bonus") << QStringLiteral("total");

    // Nothing is rolled or heard: the window only paints the card.
    struct Silence : quibbix::CuePlayer {
        void play(quibbix::Cue) override {}
    } silence;
    struct NoQuestions : quibbix::QuestionBox {
        quibbix::Answer ask(std::string_view, std::string_view) override {
            return quibbix::Answer::No;
        }
    } noQuestions;
    struct NoRecord : quibbix::GameRecorder {
        void recordFinished(const std::vector<quibbix::FinishedGame>&) override {}
    } noRecord;
    quibbix::SeededRandom random(0);
    const std::unique_ptr<quibbix::WindowSystem> windowSystem =
        quibbix::windowSystemOfThisSession();
    quibbix::BoardWindow window(quibbix::loadSkinPictures(), *windowSystem);
    quibbix::Game game(window.view(), window.tableSize(),
                       quibbix::Services{random, noQuestions, silence, noRecord});
    window.play(game);
    // As in the game, the score font arrives just after the board's first frame.
    window.grab();
    QCoreApplication::processEvents();
    for (int place = 0; place < Places; ++place) {
        auto* text = window.findChild<quibbix::TextBox*>(names[place]);
        if (text == nullptr) {
            std::fprintf(stderr, "the window has no %s\n", qPrintable(names[place]));
            return 1;
        }
        const QString& shown = arguments[2 + place];
        bool isNumber = false;
        const qint64 points = shown.toLongLong(&isNumber);
        if (shown != QLatin1String("-") && !isNumber) {
            std::fprintf(stderr, "%s is no number of points\n", qPrintable(shown));
            return 2;
        }
        text->showPoints(isNumber ? std::optional<int64_t>(points) : std::nullopt);
    }
    if (!window.grab().save(arguments[1])) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
