#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "game/BoardView.h"
#include "game/Players.h"
#include "window/Controls.h"

namespace quibbix {

// One player's place on the board's top band, in a game of several players: their name above, their
// total (and a computer's level, or the place once the game is over) below; the player whose turn
// it is stands on a lit plate, the card shown is underlined. A click shows that player's card.
class PlayerTag : public BoardControl {
    Q_OBJECT
  public:
    using BoardControl::BoardControl;

    void placeAt(TwipsRect rect) {
        moveTo({rect.left, rect.top});
        resizeInTwips({rect.width, rect.height});
    }
    void show(const QString& name, const QString& below, bool toPlay, bool cardShown, bool winner);
    const QString& name() const { return name_; }
    const QString& below() const { return below_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString name_;
    QString below_;
    bool toPlay_ = false;
    bool cardShown_ = false;
    bool winner_ = false;
};

// The tags of every player, side by side between the board's title and its minimise label; none in
// a game of one person, whose board (and what a screen reader finds on it) stays as it always was.
class PlayerTags {
  public:
    // A click on a player's tag is told to `clicked` with the player's place.
    PlayerTags(QWidget* board, std::function<void(int player)> clicked);

    void show(const PlayersShown& shown, const std::vector<int>& places);
    const std::vector<PlayerTag*>& tags() const { return tags_; }

  private:
    QWidget* board_;
    std::function<void(int player)> clicked_;
    std::vector<PlayerTag*> tags_;  // one for each player of a game of several
};

}  // namespace quibbix
