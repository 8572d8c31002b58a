#pragma once

#include <QString>
#include <QWidget>

namespace quibbix {

// The rules in the player's language, as a page a screen reader reads: rolling, holding, each box
// with what it scores and an example, the bonus, five of a kind, the keys and the mouse.
QString howToPlayPage();

// A window of its own beside the board, not in the way of a game being played.
class HowToPlayWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HowToPlayWindow(QWidget* board);
    // Beside the board, on the side with more room, narrowed to fit it where need be; left where
    // the window manager puts it when neither side has room.
    void placeBeside(const QWidget& board);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quibbix
