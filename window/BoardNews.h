#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/BoardView.h"
#include "window/Spoken.h"

namespace quibbix {

// What the board was told, as a player follows the game by it, and the news of each of the
// player's moves for a screen reader, worded from that: what the move changed in it.
class BoardNews : public BoardView {
  public:
    const spoken::Board& told() const { return told_; }

    // The player asked for `move`: its news is what changes from now until moveEnded().
    void moveBegins(spoken::Move move);
    // The news of the move begun last, as sentences; empty when it changed nothing worth telling.
    std::string moveEnded() const;

    // The game just finished is being recorded: the news of its full card waits for its place.
    void awaitPlace() { awaitingPlace_ = true; }
    // Keeps `news` while a place is awaited, so that it is told with it; false when it is to be
    // told now.
    bool holds(const std::string& news);
    // The news kept for the game's place, with the place (none when the game was not recorded).
    std::string placeKnown(int64_t total, std::optional<int64_t> place);
    // The same for a game of several players, with each person's place among their own games.
    std::string placesKnown(const std::vector<spoken::PersonsPlace>& places);

    void showDie(int die, int pips, TwipsPoint position, bool held) override;
    void showBox(Box box, std::optional<int64_t> points) override {
        told_.card.boxes[box] = points;
    }
    void showPointsOnOffer(Box, std::optional<int>) override {}
    void showBonus(std::optional<int64_t> points) override { told_.card.bonus = points; }
    void showTotal(std::optional<int64_t> points) override { told_.card.total = points; }
    void showBanner(bool shown) override { told_.banner = shown; }
    void showRollsLeft(int rollsLeft, bool cardFull) override;
    void showPlayers(const PlayersShown& shown) override;
    void showRollPointer(RollPointer) override {}
    void repaintNow() override {}

  private:
    spoken::Board told_;
    spoken::Board before_;
    // The board as the move's turn ended, before the next player's card came, while the move
    // passed the turn.
    std::optional<spoken::Board> turnEnded_;
    spoken::Move move_ = spoken::Move::Roll;
    bool awaitingPlace_ = false;
    std::string held_;
};

}  // namespace quibbix
