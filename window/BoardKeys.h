#pragma once

#include <array>
#include <utility>
#include <vector>

#include "table/DiceTable.h"

class QKeyEvent;
class QWidget;

namespace quibbix {

class BoardControl;

// The keys of the board. They play as the pointer does: each one runs the click it stands for,
// rules and questions included, and held keys do not repeat an action. Tab goes along every
// control in reading order, the arrow keys within the group that holds the focus; each step goes
// round the end, and from outside the controls to the first (forwards) or the last (backwards).
// The shortcuts of the board's menu (Ctrl+N, Ctrl+Q, ...) are the menu's own.
class BoardKeys {
  public:
    struct Controls {
        BoardControl* roll = nullptr;
        std::array<BoardControl*, DieCount> dice{};
        // In reading order: Roll, the dice, the boxes top to bottom, Reset, Quit.
        std::vector<BoardControl*> order;
        std::vector<std::vector<BoardControl*>> groups;
    };

    BoardKeys() = default;
    explicit BoardKeys(Controls controls) : controls_(std::move(controls)) {}

    // Whether the board takes `key`, with the focus on `focused`.
    bool press(const QKeyEvent& key, const QWidget* focused) const;
    // Tab (forwards) or Backtab, from the control `focused`.
    void tab(const QWidget* focused, int step) const;

  private:
    void arrow(const QWidget* focused, int step) const;
    static void moveAlong(const std::vector<BoardControl*>& controls, const QWidget* focused,
                          int step);

    Controls controls_;
};

}  // namespace quibbix
