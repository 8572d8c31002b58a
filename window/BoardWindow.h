#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "advisor/Moment.h"
#include "game/BoardView.h"
#include "game/Game.h"
#include "platform/qt/WindowSystem.h"
#include "window/BoardKeys.h"
#include "window/BoardMenu.h"
#include "window/BoardNews.h"
#include "window/ComputerTurns.h"
#include "window/Controls.h"
#include "window/HoverTracking.h"
#include "window/PlayerTags.h"
#include "window/PlayersWindow.h"
#include "window/Skin.h"
#include "window/Spoken.h"
#include "window/StandingsWindow.h"
#include "window/WindowMove.h"

namespace quibbix {

// The one window of the game: the painted board, cut to its outline, with the controls that show
// the game. It keeps no rule of the game: it shows what the game tells it and turns clicks and
// pointer moves into the game's calls. The game it shows and the window system it shows on come
// from outside, and must outlive it. Its controls carry object names for tests to find them.
class BoardWindow : public QWidget, private BoardView {
    Q_OBJECT
  public:
    // The skin's pictures may have been decoded beforehand, on another thread.
    BoardWindow(SkinPictures pictures, WindowSystem& windowSystem);

    // What the game shows itself through, on a table of this size.
    BoardView& view() { return *this; }
    TableSize tableSize() const;
    // Starts `game` with `players` (none: one person alone), shown through view(), and hands it
    // the players' moves from now on. The computer opponents' moves come from `computerMoveAt`,
    // which draws a game's choices from the seed given (one for each game, from `seed` on).
    using ComputerMoveAt = std::function<std::optional<ComputerMove>(
        int player, ComputerLevel level, uint64_t seed, const GameState& state)>;
    void play(Game& game, ComputerMoveAt computerMoveAt = {}, uint64_t seed = 0,
              std::optional<PlayersChoice> players = std::nullopt);
    // The game just finished goes to the record: a screen reader hears its full card with its
    // place among the best once it is recorded (no place: it could not be).
    void recordingGame() { news_.awaitPlace(); }
    void gameRecorded(int64_t total, std::optional<int64_t> place);
    // The same for a game of several players: each one's place among that person's games, in the
    // order of play (none for a computer).
    void matchRecorded(const std::vector<std::optional<int64_t>>& places);
    // Offers the player's records in the menu, shown by `show`; until then the menu has no entry.
    // The entry is greyed out while `available` says no (none: always available).
    void offerRecords(std::function<void()> show, std::function<bool()> available = {});
    // Offers the review of the game in the menu, shown by `show`.
    void offerReview(std::function<void()> show, std::function<bool()> available = {});
    // Offers best play's hint, by H and in the menu, as `hintAt` gives it.
    void offerHints(std::function<std::optional<advisor::Hint>(const advisor::Moment&)> hintAt,
                    std::function<bool()> available = {});
    // Hints can be had now that best play's table is ready: one asked for on a board that has not
    // moved since is shown.
    void hintsReady();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void createControls();
    void connectControls();
    void describeControls();
    void describeBox(Box box);
    void connectMenu();
    // Opens the menu at the focused control, or at the board's centre while no control has it.
    void openMenuAtFocus();
    void showHowToPlay();
    // The players' window, and a new game of those chosen there.
    void choosePlayers();
    void showStandings();
    // The card of the next player on from the one shown, round to the turn's player.
    void lookAtNextCard();
    // The computer's move, told to a screen reader as a person's is.
    void makeComputerMove(const ComputerMove& move);
    // Runs what the player asked for, then tells a screen reader, if one listens, what it changed.
    void runMove(spoken::Move move, const std::function<void()>& action);
    // Runs a move, a person's or a computer's, and tells a screen reader what it changed.
    void tellMove(spoken::Move move, const std::function<void()>& action);
    // Best play's hint for the board as it stands, marked on it and told; gone at the next move.
    void showHint();
    void dropStaleHint();
    void paintHint(QPainter& painter);

    void showDie(int die, int pips, TwipsPoint position, bool held) override;
    void showBox(Box box, std::optional<int64_t> points) override;
    void showPointsOnOffer(Box box, std::optional<int> points) override;
    void showBonus(std::optional<int64_t> points) override;
    void showTotal(std::optional<int64_t> points) override;
    void showBanner(bool shown) override;
    void showRollsLeft(int rollsLeft, bool cardFull) override;
    void showPlayers(const PlayersShown& players) override;
    void showRollPointer(RollPointer pointer) override;
    void repaintNow() override;

    const Skin skin_;
    PictureControl* banner_ = nullptr;
    std::array<PictureControl*, DieCount> dice_{};
    std::array<int, DieCount> shownFaces_{};  // pips; none shown yet
    PerBox<std::optional<int>> pointsOnOffer_{};
    BoardNews news_;
    PerBox<TextBox*> boxes_{};
    TextBox* bonus_ = nullptr;
    TextBox* total_ = nullptr;
    HoverButton* rollButton_ = nullptr;
    HoverButton* resetButton_ = nullptr;
    HoverButton* quitButton_ = nullptr;
    BoardControl* minimiseSpot_ = nullptr;
    BoardControl* closeSpot_ = nullptr;
    NewsNotice* newsNotice_ = nullptr;
    HoverTracking* hover_ = nullptr;
    WindowMove* windowMove_ = nullptr;
    DeferredScoreFont scoreFont_{skin_};
    BoardKeys keys_;
    BoardMenu* menu_ = nullptr;
    QPointer<QWidget> howToPlay_;  // none while closed
    std::optional<PlayerTags> playerTags_;
    ComputerTurns* computers_ = nullptr;
    QPointer<StandingsWindow> standings_;    // none until shown
    QPointer<PlayersWindow> playersWindow_;  // none while closed
    // What the players' window offers: the last choice, read from the settings when it first opens.
    std::optional<PlayersChoice> lastChoice_;
    ComputerMoveAt computerMoveAt_;
    uint64_t computerSeed_ = 0;     // this game's
    bool wasOver_ = false;          // the game shown last was over
    bool standingsUntold_ = false;  // a game of several players just ended: news for a reader

    WindowSystem& windowSystem_;
    Game* game_ = nullptr;
    std::function<std::optional<advisor::Hint>(const advisor::Moment&)> hintAt_;
    std::optional<advisor::Hint> hint_;
    bool hintAsked_ = false;
    advisor::Moment hintMoment_;  // the game the hint was asked for
    spoken::Board shownAtHint_;   // what the board showed then: the marks go when that changes
};

}  // namespace quibbix
