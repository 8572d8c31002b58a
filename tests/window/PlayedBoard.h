#pragma once

#include "game/Game.h"
#include "platform/qt/PlainWindowSystem.h"
#include "platform/qt/QtServices.h"
#include "ports/SeededRandom.h"
#include "tests/core/FakeView.h"
#include "window/BoardWindow.h"

namespace quibbix::testing {

// The board window playing a game, wired as the program wires it: the same dice every run, the
// cues kept instead of played, the questions real message boxes, on a window system that is asked
// nothing past the toolkit.
struct PlayedBoard {
    explicit PlayedBoard(WindowSystem& shownOn) : windowSystem(shownOn) { window.play(game); }
    PlayedBoard() : PlayedBoard(plainWindowSystem) {}

    PlainWindowSystem plainWindowSystem;
    WindowSystem& windowSystem;
    SeededRandom random{seedAt(0.0F)};
    CueRecorder cues;
    KeptGames records;
    BoardWindow window{loadSkinPictures(), windowSystem};
    MessageBoxQuestions questions{&window, windowSystem};
    Game game{window.view(), window.tableSize(), Services{random, questions, cues, records}};
};

}  // namespace quibbix::testing
