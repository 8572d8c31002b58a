/*
 * Draws one tag for each player of a game of several along the board's title band and passes
 * clicks on them back to the board. PlayerTags::show builds the tags only when the number of
 * players changes, placing each with tagRect. On every call it refreshes each tag's text, flags
 * and spoken description. PlayerTag::show stores those values and asks for a repaint, and
 * paintEvent draws them.
 */
#include "window/PlayerTags.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "window/Spoken.h"

namespace quibbix {
namespace {

// The free part of the title band, in pixels of the board: right of the title, left of the
// minimise label, inside the band's dark lower half and its glossy upper one.
constexpr int BandLeft = 132;
constexpr int BandRight = 716;
constexpr int BandTop = 3;
constexpr int BandHeight = 30;
constexpr int TagGap = 4;
constexpr int WidestTag = 118;

// Splits the free band into equal slots separated by TagGap, none wider than WidestTag. With three
// players, (584 - 8) / 3 = 192, so each tag is 118 wide and player 2 starts at 132 + 2 × 122 =
// 376. With six players, (584 - 20) / 6 = 94, and player 5 spans 622 to 716, the band's right end.
TwipsRect tagRect(int player, int players) {
    const int width =
        std::min(WidestTag, (BandRight - BandLeft - TagGap * (players - 1)) / players);
    const int left = BandLeft + player * (width + TagGap);
    return {left * TwipsPerPixel, BandTop * TwipsPerPixel, width * TwipsPerPixel,
            BandHeight * TwipsPerPixel};
}

}  // namespace

void PlayerTag::show(const QString& name, const QString& below, bool toPlay, bool cardShown,
                     bool winner) {
    name_ = name;
    below_ = below;
    toPlay_ = toPlay;
    cardShown_ = cardShown;
    winner_ = winner;
    update();
}

void PlayerTag::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Inset by half a pixel so the one-pixel outline falls on whole pixels instead of blurring
    // across two.
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (toPlay_ || winner_) {
        // The felt's green for the turn, gold for the winner: the two colours the board already
        // speaks in.
        painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
        painter.setBrush(winner_ ? QColor(176, 132, 16) : QColor(0, 112, 0));
        painter.drawRoundedRect(plate, 5, 5);
    }
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    // Two lines with a six-pixel margin on each side: the name in the top 15 pixels, and the line
    // below overlapping it by one.
    const QRect upper(6, 1, width() - 12, 15);
    const QRect lower(6, 15, width() - 12, 14);
    // A name too long for its line ends in an ellipsis rather than running into the next tag.
    const QString shownName = QFontMetrics(font).elidedText(name_, Qt::ElideRight, upper.width());
    // A dark shadow under light letters, as the title has it.
    painter.setPen(QColor(0, 0, 0, 200));
    painter.drawText(upper.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, shownName);
    painter.setPen(Qt::white);
    painter.drawText(upper, Qt::AlignLeft | Qt::AlignVCenter, shownName);
    font.setBold(false);
    font.setPixelSize(11);
    painter.setFont(font);
    const QString shownBelow = QFontMetrics(font).elidedText(below_, Qt::ElideRight, lower.width());
    painter.setPen(QColor(0, 0, 0, 200));
    painter.drawText(lower.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, shownBelow);
    painter.setPen(QColor(236, 236, 236));
    painter.drawText(lower, Qt::AlignLeft | Qt::AlignVCenter, shownBelow);
    if (cardShown_ && !toPlay_) {
        // Another player's card is on the board: their tag says so.
        painter.setPen(QPen(QColor(255, 214, 64), 2));
        // Drawn 1.5 pixels above the bottom edge so the two-pixel line stays inside the tag.
        painter.drawLine(QPointF(4, height() - 1.5), QPointF(width() - 4, height() - 1.5));
    }
    paintFocusMark(painter, 5);
}

PlayerTags::PlayerTags(QWidget* board, std::function<void(int player)> clicked)
    : board_(board), clicked_(std::move(clicked)) {}

void PlayerTags::show(const PlayersShown& shown, const std::vector<int>& places) {
    const int players = static_cast<int>(shown.players.size());
    // A game of one player, or of none, wants no tags, which also keeps the divisor in tagRect
    // above one.
    const size_t wanted = players > 1 ? shown.players.size() : 0;
    // Tags are rebuilt only when their number changes; with the same count the existing tags and
    // their connections are kept, and only their contents are updated below.
    if (tags_.size() != wanted) {
        for (PlayerTag* tag : tags_) {
            delete tag;
        }
        tags_.clear();
        for (size_t player = 0; player < wanted; ++player) {
            auto* tag = new PlayerTag(board_, tagRect(static_cast<int>(player), players));
            tag->setObjectName(QStringLiteral("player%1").arg(player));
            tag->setAccessibleTraits({.role = QAccessible::Button});
            // The lambda copies the place, so each tag reports its own index; with board_ as the
            // context object, the connection ends when the board is destroyed.
            QObject::connect(tag, &BoardControl::clicked, board_,
                             [this, player] { clicked_(static_cast<int>(player)); });
            tags_.push_back(tag);
        }
    }
    for (int player = 0; player < static_cast<int>(tags_.size()); ++player) {
        PlayerTag* tag = tags_[static_cast<size_t>(player)];
        const std::optional<int64_t> total = shown.totals[player];
        const QString points = total ? QString::number(*total) : QStringLiteral("–");
        QString below = points;
        const Player& who = shown.players[player];
        // Once the game is over, the place takes the level's spot. Places may be shorter than the
        // list of players, and players beyond it keep their bare total.
        if (shown.over && player < static_cast<int>(places.size())) {
            below = QCoreApplication::translate("Board", "place %1 · %2")
                        .arg(places[player])
                        .arg(points);
        } else if (who.isComputer()) {
            below = QStringLiteral("%1 · %2").arg(
                QString::fromStdString(spoken::levelName(*who.computer)), points);
        }
        const bool toPlay = !shown.over && player == shown.turn;
        // Any player whose place is 1 gets the gold plate.
        const bool winner =
            shown.over && player < static_cast<int>(places.size()) && places[player] == 1;
        tag->show(QString::fromStdString(spoken::playerName(shown.players, player)), below, toPlay,
                  player == shown.cardShown, winner);
        tag->describe(QString::fromStdString(
            spoken::playerTag(shown.players, player, total, toPlay, player == shown.cardShown)));
        tag->setVisible(true);
    }
}

}  // namespace quibbix
