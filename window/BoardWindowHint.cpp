// Best play's hint on the board: the marks round the dice to hold or the box to take, the expected
// final score on the felt, and the same in words for a screen reader. The marks go at the next
// move.
#include <QPainter>
#include <QPainterPath>
#include <utility>

#include "window/BoardWindow.h"
#include "window/HintLine.h"
#include "window/Layout.h"
#include "window/Spoken.h"

namespace quibbix {
namespace {

// Cyan, far from the focus ring's amber and from the felt, the dice and the card alike; a die to
// put back on the table has a dashed ring of its own colour.
const QColor HintInk(40, 230, 220);
const QColor PutBackInk(255, 120, 200);
const QColor HintEdge(0, 40, 40);

void ring(QPainter& painter, const QRectF& around, const QColor& ink, bool dashed) {
    painter.setPen(QPen(HintEdge, 6));
    painter.drawRoundedRect(around, 9, 9);
    QPen pen(ink, 3.5);
    if (dashed) {
        pen.setStyle(Qt::DashLine);
    }
    painter.setPen(pen);
    painter.drawRoundedRect(around, 9, 9);
}

}  // namespace

QRect hintLineRect() {
    const TwipsRect line = layout::HintLine;
    return {pixelsFromTwips(line.left), pixelsFromTwips(line.top), pixelsFromTwips(line.width),
            pixelsFromTwips(line.height)};
}

QFont hintLineFont(QFont boardFont) {
    boardFont.setPixelSize(layout::HintTextPixels);
    boardFont.setBold(true);
    return boardFont;
}

void BoardWindow::offerHints(
    std::function<std::optional<advisor::Hint>(const advisor::Moment&)> hintAt,
    std::function<bool()> available) {
    hintAt_ = std::move(hintAt);
    menu_->offer(BoardMenu::Entry::Hint, [this] { showHint(); });
    menu_->enableWhen(BoardMenu::Entry::Hint, [this, available = std::move(available)] {
        return !game_->state().card.full() && !game_->computerToPlay() &&
               (!available || available());
    });
}

void BoardWindow::hintsReady() {
    // Asked for while the table was being solved, on a board that has not moved since.
    if (hintAsked_ && news_.told() == shownAtHint_) {
        showHint();
    }
}

void BoardWindow::showHint() {
    // Best play's hint is for a person at their own turn.
    if (game_->computerToPlay()) {
        return;
    }
    hint_.reset();
    hintAsked_ = true;
    shownAtHint_ = news_.told();
    hintMoment_ = advisor::Moment::of(game_->state());
    hint_ = hintAt_(hintMoment_);
    update();
    if (!hint_) {
        return;
    }
    game_->noteHintShown();
    std::string words;
    switch (hint_->kind) {
        case advisor::Hint::Kind::Roll:
            words = spoken::hintToRoll(hint_->expectedFinal);
            break;
        case advisor::Hint::Kind::Hold:
            words = spoken::hintToHold(hintMoment_.faces, hint_->held, hint_->expectedFinal);
            break;
        case advisor::Hint::Kind::Score:
            words = spoken::hintToScore(hint_->box, pointsOnOffer_[hint_->box].value_or(0),
                                        hint_->expectedFinal);
            break;
    }
    // Told whether or not an assistive technology listens: asked for once, it costs no move time.
    newsNotice_->tell(QString::fromStdString(words));
}

void BoardWindow::dropStaleHint() {
    if (hintAsked_ && !(news_.told() == shownAtHint_)) {
        hintAsked_ = false;
        hint_.reset();
        update();
    }
}

void BoardWindow::paintHint(QPainter& painter) {
    if (!hint_) {
        return;
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    if (hint_->kind == advisor::Hint::Kind::Hold) {
        for (int die = 0; die < DieCount; ++die) {
            const bool hold = hint_->held[static_cast<size_t>(die)];
            const bool putBack = !hold && hintMoment_.held[static_cast<size_t>(die)];
            if (hold || putBack) {
                ring(painter, QRectF(dice_[die]->geometry()).adjusted(-5, -5, 5, 5),
                     hold ? HintInk : PutBackInk, putBack);
            }
        }
    } else if (hint_->kind == advisor::Hint::Kind::Score) {
        ring(painter, QRectF(boxes_[hint_->box]->geometry()).adjusted(-4, -3, 4, 3), HintInk,
             false);
    }
    const QString expected = QString::fromStdString(spoken::bestPlayExpected(hint_->expectedFinal));
    painter.setFont(hintLineFont(font()));
    const QRect line = hintLineRect();
    const QRect text = painter.boundingRect(line, Qt::AlignLeft | Qt::AlignVCenter, expected);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 30, 20, 200));
    painter.drawRoundedRect(QRectF(text).adjusted(-8, -3, 8, 3), 8, 8);
    painter.setPen(HintInk);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, expected);
    painter.restore();
}

}  // namespace quibbix
