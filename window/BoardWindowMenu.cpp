// The board window's menu: how it opens and what its entries run.
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <utility>

#include "window/About.h"
#include "window/BoardWindow.h"
#include "window/HowToPlay.h"

namespace quibbix {

// Records, Review and Hint are not offered here; they come from offerRecords, offerReview and
// offerHints.
void BoardWindow::connectMenu() {
    // New game and Quit are their buttons' clicks, questions and news included.
    menu_->offer(BoardMenu::Entry::NewGame, [this] { resetButton_->activate(); });
    menu_->offer(BoardMenu::Entry::Players, [this] { choosePlayers(); });
    menu_->offer(BoardMenu::Entry::Standings, [this] { showStandings(); });
    // Greyed out for one person alone, where showStandings would do nothing anyway.
    menu_->enableWhen(BoardMenu::Entry::Standings, [this] { return game_->players().size() > 1; });
    // Undo goes through runMove like a player's move, so a screen reader hears what the undo
    // changed.
    menu_->offer(BoardMenu::Entry::Undo,
                 [this] { runMove(spoken::Move::Undo, [this] { game_->undo(); }); });
    menu_->enableWhen(BoardMenu::Entry::Undo, [this] { return game_->canUndo(); });
    menu_->offer(BoardMenu::Entry::HowToPlay, [this] { showHowToPlay(); });
    menu_->offer(BoardMenu::Entry::About, [this] { showAbout(this); });
    menu_->offer(BoardMenu::Entry::Quit, [this] { quitButton_->activate(); });
}

// One at a time: asked again, the window that is open comes to the front.
void BoardWindow::showHowToPlay() {
    // The QPointer turns null once the window is destroyed, so a new one is made then; a live one
    // is only brought back.
    if (howToPlay_ == nullptr) {
        auto* window = new HowToPlayWindow(this);
        // Placed only when made, so a window the player has moved keeps its place when shown
        // again.
        window->placeBeside(*this);
        howToPlay_ = window;
    }
    howToPlay_->show();
    howToPlay_->raise();
    howToPlay_->activateWindow();
}

void BoardWindow::choosePlayers() {
    if (playersWindow_ == nullptr) {
        // The settings are read only the first time. After that, the choice last accepted is
        // offered. With nothing kept, the default is one named person against a casual computer at
        // the current speed.
        if (!lastChoice_) {
            lastChoice_ = keptPlayersChoice().value_or(PlayersChoice{
                .players = {Player{.name = QCoreApplication::translate("Players", "Player 1")
                                               .toStdString(),
                                   .computer = {}},
                            Player{.name = {}, .computer = ComputerLevel::Casual}},
                .speed = computers_->speed()});
        }
        auto* window = new PlayersWindow(this, *lastChoice_);
        // Deleted on close, so playersWindow_ turns null and the next call builds a fresh window
        // from lastChoice_.
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Only acceptance changes anything; a cancelled window leaves the choice, the speed, the
        // seed and the game as they were.
        connect(window, &QDialog::accepted, this, [this, window] {
            lastChoice_ = window->choice();
            keepPlayersChoice(*lastChoice_);
            computers_->setSpeed(lastChoice_->speed);
            ++computerSeed_;  // a new game: the computers choose afresh
            // The new game starts through runMove as a Reset, so a screen reader is told of the
            // fresh board.
            runMove(spoken::Move::Reset, [this] { game_->start(lastChoice_->players); });
        });
        playersWindow_ = window;
    }
    // open() shows the dialog window-modal and returns at once; the choice arrives later through
    // accepted.
    playersWindow_->open();
    playersWindow_->raise();
    playersWindow_->activateWindow();
}

void BoardWindow::showStandings() {
    if (game_->players().size() < 2) {
        return;
    }
    // Made once and kept; each call refills it from the game, so it shows the latest places and
    // whether the game is over.
    if (standings_ == nullptr) {
        standings_ = new StandingsWindow(this);
    }
    standings_->showStandings(game_->players(), game_->standings(), game_->over());
    standings_->show();
    standings_->raise();
    standings_->activateWindow();
}

void BoardWindow::lookAtNextCard() {
    const int players = static_cast<int>(game_->players().size());
    // Wraps round: with 3 players and card 2 shown, (2 + 1) % 3 gives card 0. The game needs at
    // least one player here.
    game_->lookAt((game_->cardShown() + 1) % players);
}

void BoardWindow::offerRecords(std::function<void()> show, std::function<bool()> available) {
    menu_->offer(BoardMenu::Entry::Records, std::move(show));
    if (available) {
        menu_->enableWhen(BoardMenu::Entry::Records, std::move(available));
    }
}

void BoardWindow::offerReview(std::function<void()> show, std::function<bool()> available) {
    menu_->offer(BoardMenu::Entry::Review, std::move(show));
    if (available) {
        menu_->enableWhen(BoardMenu::Entry::Review, std::move(available));
    }
}

void BoardWindow::contextMenuEvent(QContextMenuEvent* event) {
    // A menu asked for from the keyboard opens where focus is, not where the pointer happens to
    // rest.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        openMenuAtFocus();
        return;
    }
    // A right-click on a control is no click on the felt.
    if (childAt(event->pos()) != nullptr) {
        event->ignore();
        return;
    }
    // A second request while the menu is open opens no other.
    if (!menu_->isOpen()) {
        menu_->openAt(event->globalPos());
    }
}

// The Menu key may come as a key and as the window system's own request for a menu: one menu.
void BoardWindow::openMenuAtFocus() {
    if (menu_->isOpen()) {
        return;
    }
    const QWidget* focused = focusWidget();
    // The focused control's centre in screen coordinates; focus on the window itself counts as no
    // control and gives the board's centre.
    const QPoint at = focused != nullptr && focused != this
                          ? focused->mapToGlobal(focused->rect().center())
                          : mapToGlobal(rect().center());
    menu_->openAt(at);
}

}  // namespace quibbix
