/*
 * Runs a game of one or more seats on one shared dice table. Each seat keeps its card and its undo
 * and hint flags, while the dice and the rolls taken belong to the seat whose turn it is. Roll,
 * toggleDie and scoreBox first pass mayMove, then change this state. They then push every change
 * to the BoardView through showDice and showCard, and tell the observer when one is set. An entry
 * or a five-of-a-kind award ends the turn, records the finished games once every card is full, and
 * passes the turn to the next seat with an open box. The seats are filled only by start, and the
 * other methods index them by turn_.
 */
#include "game/Game.h"

#include <algorithm>
#include <stdexcept>
#include <string>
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
    // Starts again with the same players; a copy is passed because the overload takes its vector
    // by value.
    start(std::vector<Player>(players_));
}

void Game::start(std::vector<Player> players) {
    // resize gives each seat a default GameState, so every card starts blank with no roll taken.
    MatchState match{.players = std::move(players), .states = {}, .turn = 0};
    match.states.resize(match.players.size());
    start(match);
}

void Game::start(const GameState& state) {
    // A saved game played alone becomes a match of one default Player holding `state`, at turn 0.
    start(MatchState{.players = {Player{}}, .states = {state}, .turn = 0});
}

void Game::start(const MatchState& match) {
    // The match is checked before anything is touched. For example, 2 players with 1 state throws
    // "a game of 2 players, 1 states and turn 0", and the game keeps whatever it held before.
    if (match.players.empty() || match.players.size() > static_cast<size_t>(MaxPlayers) ||
        match.states.size() != match.players.size() || match.turn < 0 ||
        static_cast<size_t>(match.turn) >= match.players.size()) {
        throw std::invalid_argument("a game of " + std::to_string(match.players.size()) +
                                    " players, " + std::to_string(match.states.size()) +
                                    " states and turn " + std::to_string(match.turn));
    }
    shake_.arm();  // the first move over Roll shakes the dice
    recorded_ = false;
    beforeLastEntry_.reset();
    players_ = match.players;
    seats_.clear();
    // Only each seat's card and flags are copied here; the dice and the rolls taken come from the
    // turn's state alone, through restore below.
    for (const GameState& state : match.states) {
        seats_.push_back({.card = Scorecard(state.card),
                          .undoUsed = state.undoUsed,
                          .hintShown = state.hintShown});
    }
    turn_ = static_cast<size_t>(match.turn);
    shown_ = turn_;
    view_.showBanner(false);
    // Runs after seats_ and turn_ are set, because it writes the card and the shared table for the
    // seat whose turn it is.
    restore(match.states[turn_]);
    showDice();
    showCard();
    if (observer_ != nullptr) {
        observer_->newGame();
    }
}

GameState Game::state() const {
    return {.card = card().state(),
            .dice = table_.dice(),
            .rollsTaken = rollsTaken_,
            .undoUsed = seats_[turn_].undoUsed,
            .hintShown = seats_[turn_].hintShown};
}

MatchState Game::match() const {
    MatchState match{.players = players_, .states = {}, .turn = static_cast<int>(turn_)};
    for (size_t seat = 0; seat < seats_.size(); ++seat) {
        // Only the turn's seat carries dice and rolls taken; the other seats' states leave them at
        // their defaults.
        match.states.push_back(seat == turn_ ? state()
                                             : GameState{.card = seats_[seat].card.state(),
                                                         .undoUsed = seats_[seat].undoUsed,
                                                         .hintShown = seats_[seat].hintShown});
    }
    return match;
}

bool Game::over() const {
    return std::none_of(seats_.begin(), seats_.end(),
                        [](const Seat& seat) { return seat.card.hasOpenBox(); });
}

std::vector<Standing> Game::standings() const {
    std::vector<CardState> cards;
    for (const Seat& seat : seats_) {
        cards.push_back(seat.card.state());
    }
    return standingsOf(cards);
}

void Game::restore(const GameState& state) {
    card() = Scorecard(state.card);
    table_.restore(state.dice);
    rollsTaken_ = state.rollsTaken;
    // With no roll taken, the dice go back to their start places whatever positions the state
    // held.
    if (rollsTaken_ == 0) {
        table_.returnToStart();
    }
}

void Game::roll(Hand hand) {
    if (!mayMove(hand)) {
        return;
    }
    if (hand == Hand::Person) {
        showOwnCard();
    }
    // A refused roll (three rolls already taken, or a full card) still brings back the person's
    // own card and disarms the shake.
    if (rollsTaken_ < RollsPerTurn && card().hasOpenBox()) {
        view_.showBanner(false);
        rollDice();
    }
    shake_.disarm();  // refused or not
}

void Game::rollDice() {
    services_.sounds.play(Cue::Roll);
    // Once the dice move, the last entry can no longer be taken back.
    beforeLastEntry_.reset();
    ++rollsTaken_;
    table_.roll(tableSize_);
    showDice();
    // The observer hears only of rolls made on a person's turn, here and for the award below.
    if (observer_ != nullptr && !computerToPlay()) {
        observer_->rolled(state());
    }
    // Five of a kind ends the turn at once. The cheer sends the dice home, and then the award is
    // entered, the card is shown, the games are recorded if every card is full, and the turn
    // passes.
    if (table_.allSameFace()) {
        cheerFiveOfAKind();
        // Entered only now, after the cheer: the board showed the banner and the dice back home
        // first.
        card().takeFiveOfAKindAward();
        showCard();
        if (observer_ != nullptr && !computerToPlay()) {
            observer_->fiveOfAKindAwarded();
        }
        recordIfOver();
        passTurn();
    }
}

void Game::cheerFiveOfAKind() {
    // endTurn comes first so that the repaint below already shows the dice back home and the roll
    // count reset.
    endTurn();
    view_.showBanner(true);
    // The banner and the dice back home get a frame of their own before the award enters the
    // card. Paint only: handling queued clicks here would let a reset or a quit run in the middle
    // of the award. They run after the award has been entered.
    view_.repaintNow();
    services_.sounds.play(Cue::Cheer);
}

void Game::pointerOverRoll() {
    // Roll shows the arrow only on a person's turn with an open box and rolls left; after the
    // third roll it shows NoEntry.
    const bool rollWouldGo = !computerToPlay() && card().hasOpenBox() && rollsTaken_ < RollsPerTurn;
    if (!computerToPlay()) {
        shake_.pointerOverRoll();
    }
    view_.showRollPointer(rollWouldGo ? RollPointer::Arrow : RollPointer::NoEntry);
}

void Game::toggleDie(int die, Hand hand) {
    // Nothing happens before the turn's first roll or for a die outside 0..DieCount-1.
    if (!mayMove(hand) || rollsTaken_ == 0 || die < 0 || die >= DieCount) {
        return;
    }
    if (hand == Hand::Person) {
        showOwnCard();
    }
    services_.sounds.play(Cue::DieClick);
    table_.toggle(die);
    showDice();
}

void Game::scoreBox(Box box, Hand hand) {
    if (!mayMove(hand)) {
        return;
    }
    shake_.arm();  // every click on a box, refused or not
    // A click on another player's card enters nothing there: it brings back the player's own.
    if (hand == Hand::Person && shown_ != turn_) {
        showOwnCard();
        return;
    }
    // Nothing is entered before the turn's first roll or into a box already filled.
    if (rollsTaken_ == 0 || !card().isOpen(box)) {
        return;
    }
    const int points = scoreFor(box, table_.faces());
    // A computer opponent chose its zero: nobody is asked.
    if (points == 0 && hand == Hand::Person && !playerEntersZero(box)) {
        return;
    }
    // The state is taken before the entry, so that undo brings back the card and the dice exactly
    // as they lay. Only a person's entry is kept for undo.
    GameState before = state();
    card().enter(box, points);
    endTurn();
    showCard();
    if (hand == Hand::Person) {
        beforeLastEntry_ = LastEntry{.seat = turn_, .before = std::move(before)};
    }
    if (observer_ != nullptr && hand == Hand::Person) {
        observer_->scored(box, points);
    }
    recordIfOver();
    passTurn();
}

void Game::passTurn() {
    if (seats_.size() == 1) {
        return;
    }
    // Seats are searched after the turn's seat, wrapping round. With 3 seats and turn 2, seat 0 is
    // tried first, then seat 1.
    for (size_t step = 1; step < seats_.size(); ++step) {
        const size_t next = (turn_ + step) % seats_.size();
        if (seats_[next].card.hasOpenBox()) {
            turn_ = next;
            shown_ = turn_;
            showCard();
            return;
        }
    }
    // Nobody else has a box open: the turn stays with this player while their card has one.
}

void Game::recordIfOver() {
    // recorded_ makes each finished game recorded once; start and reset clear it.
    if (!over() || recorded_) {
        return;
    }
    recorded_ = true;
    const std::vector<Standing> places = standings();
    std::vector<FinishedGame> games;
    for (size_t seat = 0; seat < seats_.size(); ++seat) {
        FinishedGame game = FinishedGame::of({.card = seats_[seat].card.state(),
                                              .undoUsed = seats_[seat].undoUsed,
                                              .hintShown = seats_[seat].hintShown});
        // A lone seat keeps the defaults of place 1, players 1 and an empty name.
        if (seats_.size() > 1) {
            // A game played alone is the lone person's, whatever their name.
            game.name = players_[seat].name;
            game.computer = players_[seat].computer;
            game.players = static_cast<int64_t>(seats_.size());
            // The place is found by matching the seat number against the standings.
            for (const Standing& standing : places) {
                if (standing.player == static_cast<int>(seat)) {
                    game.place = standing.place;
                }
            }
        }
        games.push_back(std::move(game));
    }
    services_.records.recordFinished(games);
    // A game over is over: its last entry is no longer taken back.
    beforeLastEntry_.reset();
}

void Game::undo() {
    if (!beforeLastEntry_) {
        return;
    }
    const LastEntry entry = *beforeLastEntry_;
    beforeLastEntry_.reset();
    // The turn goes back to the seat that made the entry, even though the turn has passed since.
    // The saved entry is cleared first, so a second undo does nothing.
    turn_ = entry.seat;
    shown_ = turn_;
    seats_[turn_].undoUsed = true;
    restore(entry.before);
    showCard();
    showDice();
    if (observer_ != nullptr) {
        observer_->entryTakenBack();
    }
}

bool Game::playerEntersZero(Box box) {
    // The box shows 0 while the question is asked; on No, it shows again what the card holds for
    // it.
    view_.showBox(box, 0);
    if (services_.questions.ask(QUIBBIX_TEXT("Question", "Score ZERO points here?"),
                                ScoreZeroTitle) == Answer::Yes) {
        return true;
    }
    view_.showBox(box, card().points(box));
    return false;
}

void Game::endTurn() {
    table_.returnToStart();
    rollsTaken_ = 0;
    showDice();
}

void Game::reset() {
    // On No nothing changes. On Yes every seat gets a blank card and cleared flags, and the
    // players stay.
    if (services_.questions.ask(
            QUIBBIX_TEXT("Question", "Are you sure you want to reset the game?"), ResetTitle) ==
        Answer::No) {
        return;
    }
    view_.showBanner(false);
    beforeLastEntry_.reset();
    for (Seat& seat : seats_) {
        seat = Seat{};
    }
    turn_ = 0;
    shown_ = turn_;
    recorded_ = false;
    showCard();
    // endTurn sends the dice home and shows them and the rolls left after the blank card.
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

void Game::lookAt(int player) {
    // A number outside the seats, such as -1, shows the card of the seat whose turn it is; the
    // card is redrawn only when the shown card changes.
    const bool another = player >= 0 && static_cast<size_t>(player) < seats_.size();
    const size_t shown = another ? static_cast<size_t>(player) : turn_;
    if (shown != shown_) {
        shown_ = shown;
        showCard();
    }
}

void Game::showOwnCard() {
    lookAt(turn());
}

void Game::showCard() {
    // The players first: a view that follows the turns sees the card of the turn that ended before
    // the next player's.
    showPlayers();
    const Scorecard& shown = seats_[shown_].card;
    view_.showBonus(shown.bonus());
    for (Box box : AllBoxes) {
        view_.showBox(box, shown.points(box));
    }
    view_.showTotal(shown.total());
    showPointsOnOffer();
    showRollsLeft();
}

void Game::showPlayers() {
    PlayersShown shown{.players = players_,
                       .totals = {},
                       .turn = turn(),
                       .cardShown = cardShown(),
                       .over = over()};
    for (const Seat& seat : seats_) {
        shown.totals.push_back(seat.card.total());
    }
    view_.showPlayers(shown);
}

void Game::showRollsLeft() {
    view_.showRollsLeft(rollsLeft(), cardFull());
}

void Game::showPointsOnOffer() {
    for (Box box : AllBoxes) {
        // Points are offered only after a roll and only while the turn's own card is shown; while
        // another player's card is looked at, every box's offer is cleared.
        const bool onOffer = rollsTaken_ > 0 && shown_ == turn_ && card().isOpen(box);
        view_.showPointsOnOffer(
            box, onOffer ? std::optional<int>(scoreFor(box, table_.faces())) : std::nullopt);
    }
}

}  // namespace quibbix
