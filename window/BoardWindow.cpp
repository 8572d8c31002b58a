#include "window/BoardWindow.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "game/Scorecard.h"
#include "game/Scoring.h"
#include "game/Titles.h"
#include "ports/Twips.h"
#include "table/DiceTable.h"
#include "window/BoardAccessibility.h"
#include "window/Layout.h"
#include "window/PointerArrival.h"
#include "window/Spoken.h"

namespace quibbix {

BoardWindow::BoardWindow(SkinPictures pictures, WindowSystem& windowSystem)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      skin_(std::move(pictures)),
      windowSystem_(windowSystem) {
    setWindowTitle(QString::fromLatin1(BoardTitle));
    setWindowIcon(skin_.icon());
    setFixedSize(pixelsFromTwips(layout::WindowWidth), pixelsFromTwips(layout::WindowHeight));
    // Two cuts of the one outline: the mask is the real cut on X11 and keeps clicks in the cut-away
    // corners going to the desktop on Wayland, where it cuts no pixel; the transparent pixels of
    // the board cut the picture wherever the window system composites (on Wayland, and on X11
    // through Xwayland, which does not cut by the mask). A compositor started later honours the
    // mask.
    if (windowSystem_.composites()) {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    setMask(skin_.boardOutline());
    setMouseTracking(true);
    installBoardAccessibility();
    createControls();
    // The board itself holds the focus until a key moves it, so that no control shows the focus
    // mark while the game is played with the mouse.
    setFocus(Qt::OtherFocusReason);
}

void BoardWindow::play(Game& game, ComputerMoveAt computerMoveAt, uint64_t seed,
                       std::optional<PlayersChoice> players) {
    game_ = &game;
    computerMoveAt_ = std::move(computerMoveAt);
    computerSeed_ = seed;
    computers_ = new ComputerTurns(
        this, game,
        [this](int player, ComputerLevel level,
               const GameState& state) -> std::optional<ComputerMove> {
            if (!computerMoveAt_) {
                return std::nullopt;
            }
            return computerMoveAt_(player, level, computerSeed_, state);
        },
        [this](const ComputerMove& move) { makeComputerMove(move); });
    // The game of one person reads no settings: they are the players' window's, read when it
    // opens.
    if (players) {
        computers_->setSpeed(players->speed);
    }
    connectControls();
    connectMenu();
    if (players) {
        game_->start(players->players);
    } else {
        game_->start();
    }
    describeControls();
}

// Created bottom first, so that each control lies over the ones made before it: the dice and the
// banner over everything drawn on the board, a higher die over a lower one, the banner on top.
void BoardWindow::createControls() {
    quitButton_ = new HoverButton(this, layout::QuitButton, skin_.quitButton().normal,
                                  skin_.quitButton().lit);
    quitButton_->setObjectName(QStringLiteral("quitButton"));
    total_ = new TextBox(this, layout::TotalBox, false);
    total_->setObjectName(QStringLiteral("total"));
    // From the bottom up: each box reaches a little into the one below, and the later widget lies
    // on top, so a click on that strip scores the upper box.
    for (auto box = AllBoxes.rbegin(); box != AllBoxes.rend(); ++box) {
        boxes_[*box] = new TextBox(this, layout::scoreBox(*box), true);
        boxes_[*box]->setObjectName(QStringLiteral("box%1").arg(rowOf(*box)));
    }
    minimiseSpot_ = new BoardControl(this, layout::MinimiseSpot);
    minimiseSpot_->setObjectName(QStringLiteral("minimiseSpot"));
    // Where the window system cannot minimise, the label is only painted: it takes no click and is
    // no control to the keyboard or a screen reader, rather than one that does nothing.
    if (!windowSystem_.minimises()) {
        minimiseSpot_->hide();
    }
    closeSpot_ = new BoardControl(this, layout::CloseSpot);
    closeSpot_->setObjectName(QStringLiteral("closeSpot"));
    auto* divider = new DividerLine(this, {layout::DividerX, layout::DividerBottom},
                                    {layout::DividerX, layout::DividerTop});
    divider->setObjectName(QStringLiteral("divider"));
    bonus_ = new TextBox(this, layout::BonusBox, false);
    bonus_->setObjectName(QStringLiteral("bonus"));
    rollButton_ = new HoverButton(this, layout::RollButton, skin_.rollButton().normal,
                                  skin_.rollButton().lit);
    rollButton_->setObjectName(QStringLiteral("rollButton"));
    rollButton_->setCursor(skin_.noEntry());
    resetButton_ = new HoverButton(this, layout::ResetButton, skin_.resetButton().normal,
                                   skin_.resetButton().lit);
    resetButton_->setObjectName(QStringLiteral("resetButton"));

    for (int die = 0; die < DieCount; ++die) {
        dice_[die] = new PictureControl(this, layout::Dice[die]);
        dice_[die]->setObjectName(QStringLiteral("die%1").arg(die));
    }
    banner_ = new PictureControl(this, layout::Banner);
    banner_->setObjectName(QStringLiteral("banner"));
    banner_->showPicture(skin_.banner(), skin_.bannerOutline());
    banner_->hide();
    // A second click on the card shown brings back the turn's player's.
    playerTags_.emplace(this, [this](int player) {
        game_->lookAt(player == game_->cardShown() ? game_->turn() : player);
    });
    newsNotice_ = new NewsNotice(this);
    newsNotice_->setObjectName(QStringLiteral("news"));
    menu_ = new BoardMenu(this);
    hover_ = new HoverTracking(this, {quitButton_, resetButton_, rollButton_});
    windowMove_ = new WindowMove(this, windowSystem_);
    std::vector<QWidget*> scoreTexts(boxes_.begin(), boxes_.end());
    scoreTexts.push_back(bonus_);
    scoreTexts.push_back(total_);
    scoreFont_.setTexts(std::move(scoreTexts));

    BoardKeys::Controls keys;
    keys.roll = rollButton_;
    std::copy(dice_.begin(), dice_.end(), keys.dice.begin());
    keys.order.push_back(rollButton_);
    keys.order.insert(keys.order.end(), dice_.begin(), dice_.end());
    keys.order.insert(keys.order.end(), boxes_.begin(), boxes_.end());
    keys.order.push_back(resetButton_);
    keys.order.push_back(quitButton_);
    keys.groups = {{rollButton_, resetButton_, quitButton_},
                   {dice_.begin(), dice_.end()},
                   {boxes_.begin(), boxes_.end()}};
    keys_ = BoardKeys(std::move(keys));
    // Only the way above leads the focus; the rest are reached by their own keys or not at all.
    for (BoardControl* control :
         {static_cast<BoardControl*>(bonus_), static_cast<BoardControl*>(total_),
          static_cast<BoardControl*>(banner_), minimiseSpot_, closeSpot_}) {
        control->setFocusPolicy(Qt::NoFocus);
    }
}

// Names and roles as a screen reader tells them; the names that follow the game are kept up to
// date as the game shows its state.
void BoardWindow::describeControls() {
    rollButton_->setAccessibleTraits({.role = QAccessible::Button});
    resetButton_->describe(QCoreApplication::translate("Board", "Reset"));
    quitButton_->describe(QCoreApplication::translate("Board", "Quit"));
    minimiseSpot_->describe(QCoreApplication::translate("Board", "Minimise"));
    closeSpot_->describe(QCoreApplication::translate("Board", "Close"));
    banner_->setAccessibleTraits({.role = QAccessible::StaticText, .pressable = false});
    banner_->describe(QString::fromStdString(spoken::banner()));
    // The five-of-a-kind box and the total grow with every award, as far as the card holds.
    const double noCeiling = static_cast<double>(std::numeric_limits<int64_t>::max());
    for (Box box : AllBoxes) {
        const std::optional<int> most = mostPointsFor(box);
        boxes_[box]->setAccessibleTraits(
            {.role = QAccessible::Button, .maximumValue = most ? *most : noCeiling});
    }
    bonus_->setAccessibleTraits({.role = QAccessible::StaticText,
                                 .pressable = false,
                                 .maximumValue = static_cast<double>(UpperBonus)});
    total_->setAccessibleTraits(
        {.role = QAccessible::StaticText, .pressable = false, .maximumValue = noCeiling});
    showRollsLeft(news_.told().rollsLeft, news_.told().cardFull);
}

void BoardWindow::runMove(spoken::Move move, const std::function<void()>& action) {
    // At a computer's turn, the board's moves are its own: the player's click or key hurries it.
    const bool boardMove =
        move == spoken::Move::Roll || move == spoken::Move::Hold || move == spoken::Move::Score;
    if (boardMove && computers_ != nullptr && computers_->playing()) {
        computers_->hurry();
        return;
    }
    tellMove(move, action);
}

void BoardWindow::tellMove(spoken::Move move, const std::function<void()>& action) {
    // Worded only for an assistive technology that listens: no one else would hear it.
    if (!QAccessible::isActive()) {
        action();
        standingsUntold_ = false;
        return;
    }
    news_.moveBegins(move);
    action();
    std::string news = news_.moveEnded();
    if (std::exchange(standingsUntold_, false)) {
        if (!news.empty()) {
            news += ' ';
        }
        news += spoken::standings(game_->players(), game_->standings());
    }
    if (!news.empty() && !news_.holds(news)) {
        newsNotice_->tell(QString::fromStdString(news));
    }
}

void BoardWindow::matchRecorded(const std::vector<std::optional<int64_t>>& places) {
    const MatchState match = game_->match();
    std::vector<spoken::PersonsPlace> persons;
    for (size_t player = 0; player < places.size() && player < match.players.size(); ++player) {
        if (places[player] && !match.players[player].isComputer()) {
            persons.push_back({.name = match.players[player].name,
                               .total = match.states[player].card.total.value_or(0),
                               .place = *places[player]});
        }
    }
    const std::string news = news_.placesKnown(persons);
    if (QAccessible::isActive() && !news.empty()) {
        newsNotice_->tell(QString::fromStdString(news));
    }
}

void BoardWindow::gameRecorded(int64_t total, std::optional<int64_t> place) {
    const std::string news = news_.placeKnown(total, place);
    if (QAccessible::isActive() && !news.empty()) {
        newsNotice_->tell(QString::fromStdString(news));
    }
}

void BoardWindow::connectControls() {
    connect(rollButton_, &BoardControl::clicked, this,
            [this] { runMove(spoken::Move::Roll, [this] { game_->roll(); }); });
    connect(rollButton_, &BoardControl::pointerMoved, this, [this] { game_->pointerOverRoll(); });
    connect(resetButton_, &BoardControl::clicked, this, [this] {
        runMove(spoken::Move::Reset, [this] {
            ++computerSeed_;  // a new game: the computers choose afresh
            game_->reset();
        });
    });
    connect(quitButton_, &BoardControl::clicked, this, [this] {
        if (game_->confirmQuit()) {
            close();
        }
    });
    for (int die = 0; die < DieCount; ++die) {
        connect(dice_[die], &BoardControl::clicked, this, [this, die] {
            runMove(spoken::Move::Hold, [this, die] { game_->toggleDie(die); });
        });
    }
    for (Box box : AllBoxes) {
        connect(boxes_[box], &BoardControl::clicked, this, [this, box] {
            runMove(spoken::Move::Score, [this, box] { game_->scoreBox(box); });
        });
    }
    connect(minimiseSpot_, &BoardControl::clicked, this, [this] { windowSystem_.minimise(this); });
    connect(closeSpot_, &BoardControl::clicked, this, &QWidget::close);
}

// The board as it stands on the screen, in whole pixels.
TableSize BoardWindow::tableSize() const {
    const QSize face = skin_.face(1).size();
    return {{twipsFromPixels(pixelsFromTwips(layout::WindowWidth)),
             twipsFromPixels(pixelsFromTwips(layout::WindowHeight))},
            {twipsFromPixels(face.width()), twipsFromPixels(face.height())},
            layout::TableCorner};
}

void BoardWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The board is the bottom layer and the window's background is transparent: its pixels are
    // copied, not blended, so the felt repainted under moving dice costs a plain copy.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    skin_.board().paint(painter, {0, 0});
    paintHint(painter);
    scoreFont_.boardPainted(this);
}

void BoardWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && computers_ != nullptr) {
        computers_->hurry();
    }
    windowMove_->press(*event);
}

void BoardWindow::mouseMoveEvent(QMouseEvent* event) {
    // Only the felt puts the buttons out: a move over a die or a box leaves them lit.
    hover_->putOutButtons();
    windowMove_->move(*event);
}

void BoardWindow::mouseReleaseEvent(QMouseEvent* event) {
    windowMove_->release();
    // A press on the felt released over a control: that control sees the pointer arrive.
    const QPoint at = event->position().toPoint();
    if (childAt(at) != nullptr) {
        showPointerAt(this, at);
    }
}

void BoardWindow::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        openMenuAtFocus();
    } else if (event->key() == Qt::Key_C && event->modifiers() == Qt::NoModifier &&
               game_->players().size() > 1) {
        lookAtNextCard();
    } else if (!keys_.press(*event, focusWidget())) {
        QWidget::keyPressEvent(event);
    }
}

bool BoardWindow::focusNextPrevChild(bool next) {
    keys_.tab(focusWidget(), next ? 1 : -1);
    return true;
}

}  // namespace quibbix
