#include "game/Game.h"

#include <utility>

#include "game/FinishedGame.h"
#include "game/Scoring.h"
#include "game/Titles.h"
#include "game/Translatable.h"

namespace quibbix {

Game::Game(BoardView& view, TableSize table, Services services)
    : view_(view),
      tableSize_(table),
      services_(services),
      table_(services.random),
      shake_(services.sounds) {}

void Game::start() {
    start(GameState{});
}

void Game::start(const GameState& state) {
    shake_.arm();  // the first move over Roll shakes the dice
    recorded_ = false;
    hintShown_ = state.hintShown;
    beforeLastEntry_.reset();
    undoUsed_ = state.undoUsed;
    view_.showBanner(false);
    restore(state);
    showDice();
    showCard();
    if (observer_ != nullptr) {
        observer_->newGame();
    }
}

GameState Game::state() const {
    return {.card = card_.state(),
            .dice = table_.dice(),
            .rollsTaken = rollsTaken_,
            .undoUsed = undoUsed_,
            .hintShown = hintShown_};
}

void Game::restore(const GameState& state) {
    card_ = Scorecard(state.card);
    table_.restore(state.dice);
    rollsTaken_ = state.rollsTaken;
    if (rollsTaken_ == 0) {
        table_.returnToStart();
    }
}

void Game::roll() {
    if (rollsTaken_ < RollsPerTurn && card_.hasOpenBox()) {
        view_.showBanner(false);
        rollDice();
    }
    shake_.disarm();  // refused or not
}

void Game::rollDice() {
    services_.sounds.play(Cue::Roll);
    beforeLastEntry_.reset();
    ++rollsTaken_;
    table_.roll(tableSize_);
    showDice();
    if (observer_ != nullptr) {
        observer_->rolled(state());
    }
    if (table_.allSameFace()) {
        cheerFiveOfAKind();
        // Entered only now, after the cheer: the board showed the banner and the dice back home
        // first.
        card_.takeFiveOfAKindAward();
        showCard();
        if (observer_ != nullptr) {
            observer_->fiveOfAKindAwarded();
        }
        recordIfFull();
    }
}

void Game::cheerFiveOfAKind() {
    endTurn();
    view_.showBanner(true);
    // The banner and the dice back home get a frame of their own before the award enters the
    // card. Paint only: handling queued clicks here would let a reset or a quit run in the middle
    // of the award. They run after the award has been entered.
    view_.repaintNow();
    services_.sounds.play(Cue::Cheer);
}

void Game::pointerOverRoll() {
    const bool rollWouldGo = card_.hasOpenBox() && rollsTaken_ < RollsPerTurn;
    shake_.pointerOverRoll();
    view_.showRollPointer(rollWouldGo ? RollPointer::Arrow : RollPointer::NoEntry);
}

void Game::toggleDie(int die) {
    if (rollsTaken_ == 0 || die < 0 || die >= DieCount) {
        return;
    }
    services_.sounds.play(Cue::DieClick);
    table_.toggle(die);
    showDice();
}

void Game::scoreBox(Box box) {
    shake_.arm();  // every click on a box, refused or not
    if (rollsTaken_ == 0 || !card_.isOpen(box)) {
        return;
    }
    const int points = scoreFor(box, table_.faces());
    if (points == 0 && !playerEntersZero(box)) {
        return;
    }
    GameState before = state();
    card_.enter(box, points);
    endTurn();
    showCard();
    beforeLastEntry_ = std::move(before);
    if (observer_ != nullptr) {
        observer_->scored(box, points);
    }
    recordIfFull();
}

void Game::recordIfFull() {
    if (!cardFull() || recorded_) {
        return;
    }
    recorded_ = true;
    services_.records.recordFinished(FinishedGame::of(state()));
    // A game over is over: its last entry is no longer taken back.
    beforeLastEntry_.reset();
}

void Game::undo() {
    if (!beforeLastEntry_) {
        return;
    }
    const GameState before = *beforeLastEntry_;
    beforeLastEntry_.reset();
    undoUsed_ = true;
    restore(before);
    showCard();
    showDice();
    if (observer_ != nullptr) {
        observer_->entryTakenBack();
    }
}

bool Game::playerEntersZero(Box box) {
    view_.showBox(box, 0);
    if (services_.questions.ask(QUIBBIX_TEXT("Question", "Score ZERO points here?"),
                                ScoreZeroTitle) == Answer::Yes) {
        return true;
    }
    view_.showBox(box, card_.points(box));
    return false;
}

void Game::endTurn() {
    table_.returnToStart();
    rollsTaken_ = 0;
    showDice();
}

void Game::reset() {
    if (services_.questions.ask(
            QUIBBIX_TEXT("Question", "Are you sure you want to reset the game?"), ResetTitle) ==
        Answer::No) {
        return;
    }
    view_.showBanner(false);
    hintShown_ = false;
    beforeLastEntry_.reset();
    undoUsed_ = false;
    card_.clear();
    recorded_ = false;
    showCard();
    endTurn();
    services_.sounds.play(Cue::Reset);
    if (observer_ != nullptr) {
        observer_->newGame();
    }
}

bool Game::confirmQuit() {
    return services_.questions.ask(QUIBBIX_TEXT("Question", "Are you sure you want to quit?"),
                                   QuitTitle) == Answer::Yes;
}

void Game::showDice() {
    for (int index = 0; index < DieCount; ++index) {
        const Die& die = table_.die(index);
        view_.showDie(index, die.pips, die.position, die.isHeld());
    }
    showPointsOnOffer();
    showRollsLeft();
}

void Game::showCard() {
    view_.showBonus(card_.bonus());
    for (Box box : AllBoxes) {
        view_.showBox(box, card_.points(box));
    }
    view_.showTotal(card_.total());
    showPointsOnOffer();
    showRollsLeft();
}

void Game::showRollsLeft() {
    view_.showRollsLeft(rollsLeft(), cardFull());
}

void Game::showPointsOnOffer() {
    for (Box box : AllBoxes) {
        const bool onOffer = rollsTaken_ > 0 && card_.isOpen(box);
        view_.showPointsOnOffer(
            box, onOffer ? std::optional<int>(scoreFor(box, table_.faces())) : std::nullopt);
    }
}

}  // namespace quibbix
