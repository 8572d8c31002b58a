// What the game shows, shown: the dice, the card and the counters on the board, their names for a
// screen reader, and what the news of a move is worded from.
#include <QAccessible>
#include <QCursor>
#include <string>
#include <utility>
#include <vector>

#include "game/ComputerMove.h"
#include "window/BoardWindow.h"
#include "window/Spoken.h"

namespace quibbix {

void BoardWindow::showRollPointer(RollPointer pointer) {
    // Any pointer but Arrow shows the skin's no-entry cursor over the Roll button.
    rollButton_->setCursor(pointer == RollPointer::Arrow ? QCursor(Qt::ArrowCursor)
                                                         : skin_.noEntry());
}

void BoardWindow::showRollsLeft(int rollsLeft, bool cardFull) {
    news_.showRollsLeft(rollsLeft, cardFull);
    // news_ is updated first because dropStaleHint compares news_.told() with the board at the
    // hint; the other order would test the old board and keep a stale hint.
    dropStaleHint();
    rollButton_->describe(QString::fromStdString(spoken::roll(rollsLeft, cardFull)));
    // Roll is reported unavailable to assistive technology once no rolls are left.
    rollButton_->setAccessibleTraits({.role = QAccessible::Button, .unavailable = rollsLeft == 0});
}

void BoardWindow::showDie(int die, int pips, TwipsPoint position, bool held) {
    // Moving a die or holding it with the same face draws no new picture; a zero in shownFaces_
    // marks a die not yet shown.
    if (shownFaces_[die] != pips) {
        shownFaces_[die] = pips;
        dice_[die]->showPicture(skin_.face(pips), skin_.faceOutline(pips));
    }
    dice_[die]->moveTo(position);
    news_.showDie(die, pips, position, held);
    dropStaleHint();
    dice_[die]->describe(QString::fromStdString(spoken::die(die, pips, held)));
    dice_[die]->setAccessibleTraits(
        {.role = QAccessible::Button, .checkable = true, .checked = held});
}

void BoardWindow::showBox(Box box, std::optional<int64_t> points) {
    if (points) {
        scoreFont_.give();
    }
    news_.showBox(box, points);
    dropStaleHint();
    boxes_[box]->showPoints(points);
    // describeBox reads the box's score from news_.told(), so it must follow news_.showBox.
    describeBox(box);
}

void BoardWindow::showPointsOnOffer(Box box, std::optional<int> points) {
    // Kept for the box's spoken name and for a Score hint's words; it is not board news, so it
    // neither reaches news_ nor drops a hint.
    pointsOnOffer_[box] = points;
    describeBox(box);
}

void BoardWindow::describeBox(Box box) {
    // Worded from the box's score as news_ last told it, together with its points on offer.
    boxes_[box]->describe(QString::fromStdString(
        spoken::box(box, news_.told().card.boxes[box], pointsOnOffer_[box])));
}

void BoardWindow::showBonus(std::optional<int64_t> points) {
    if (points) {
        scoreFont_.give();
    }
    news_.showBonus(points);
    bonus_->showPoints(points);
    bonus_->describe(QString::fromStdString(spoken::bonus(points)));
}

void BoardWindow::showTotal(std::optional<int64_t> points) {
    if (points) {
        scoreFont_.give();
    }
    news_.showTotal(points);
    total_->showPoints(points);
    total_->describe(QString::fromStdString(spoken::total(points)));
}

void BoardWindow::showBanner(bool shown) {
    news_.showBanner(shown);
    banner_->setVisible(shown);
    if (shown) {
        // The banner is news: a screen reader tells it without the player going to look.
        QAccessibleEvent event(banner_, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

void BoardWindow::showPlayers(const PlayersShown& shown) {
    news_.showPlayers(shown);
    std::vector<int> places;
    // True only on the first showing after the game ends, so the standings open once for each
    // finished game and not on every later showing.
    const bool justOver = shown.over && !wasOver_;
    wasOver_ = shown.over;
    std::vector<Standing> standings;
    // places stays empty for one player or an unfinished game; otherwise it is indexed by player,
    // each slot holding that player's place.
    if (shown.over && shown.players.size() > 1) {
        standings = game_->standings();
        places.resize(shown.players.size());
        for (const Standing& standing : standings) {
            places[static_cast<size_t>(standing.player)] = standing.place;
        }
    }
    playerTags_->show(shown, places);
    if (justOver && shown.players.size() > 1) {
        standingsUntold_ = true;
        // Opened once the move that ended the game is through, over the board that shows it.
        QMetaObject::invokeMethod(
            this, [this] { showStandings(); }, Qt::QueuedConnection);
    }
    // The guard covers a showing before computers_ is made; after every showing, it checks whether
    // a computer plays next.
    if (computers_ != nullptr) {
        computers_->wake();
    }
}

void BoardWindow::makeComputerMove(const ComputerMove& move) {
    // Indexed by the move kind's value, so ComputerMove's kinds must run Roll, Hold, Score in this
    // order.
    static constexpr spoken::Move Spoken[] = {spoken::Move::Roll, spoken::Move::Hold,
                                              spoken::Move::Score};
    tellMove(Spoken[static_cast<int>(move.kind)],
             [this, &move] { make(*game_, move, Hand::Computer); });
}

void BoardWindow::repaintNow() {
    // repaint() paints at once, not at a later turn of the event loop as update() would.
    repaint();
}

}  // namespace quibbix
