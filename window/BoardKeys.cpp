/*
 * Turns key presses into clicks or focus moves on the controls in controls_, and holds no other
 * state. R is Roll, digits 1 up to DieCount are the dice, Return, Enter and Space are the focused
 * control, and the arrow keys move the focus within a group. Both tab() and arrow() go through
 * moveAlong(), which wraps round either end of its list.
 */
#include "window/BoardKeys.h"

#include <QKeyEvent>
#include <algorithm>

#include "window/Controls.h"

namespace quibbix {

bool BoardKeys::press(const QKeyEvent& event, const QWidget* focused) const {
    // Dropping the keypad flag lets keypad digits and keypad Enter count as the plain keys.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    BoardControl* target = nullptr;
    if (modifiers == Qt::NoModifier && key == Qt::Key_R) {
        target = controls_.roll;
    } else if (modifiers == Qt::NoModifier && key >= Qt::Key_1 && key < Qt::Key_1 + DieCount) {
        // Key 3, for example, gives index 2, the third die.
        target = controls_.dice[static_cast<size_t>(key - Qt::Key_1)];
    } else if (modifiers == Qt::NoModifier &&
               (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        const auto& order = controls_.order;
        const auto at = std::find(order.begin(), order.end(), focused);
        // With the focus outside the reading order, such as on the board itself, nothing runs, but
        // the key is still taken.
        target = at != order.end() ? *at : nullptr;
    } else if (modifiers == Qt::NoModifier && (key == Qt::Key_Left || key == Qt::Key_Up ||
                                               key == Qt::Key_Right || key == Qt::Key_Down)) {
        arrow(focused, key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1);
        return true;
    } else {
        return false;
    }
    // A repeat of a held key is taken but runs nothing; the arrow keys above still move the focus
    // on repeats.
    if (target && !event.isAutoRepeat()) {
        target->activate();
    }
    return true;
}

void BoardKeys::tab(const QWidget* focused, int step) const {
    moveAlong(controls_.order, focused, step);
}

void BoardKeys::arrow(const QWidget* focused, int step) const {
    const auto holdsFocus = [focused](const std::vector<BoardControl*>& group) {
        return std::find(group.begin(), group.end(), focused) != group.end();
    };
    const auto group = std::find_if(controls_.groups.begin(), controls_.groups.end(), holdsFocus);
    // Focus in no group, such as on the board itself, moves along the whole reading order instead.
    moveAlong(group == controls_.groups.end() ? controls_.order : *group, focused, step);
}

void BoardKeys::moveAlong(const std::vector<BoardControl*>& controls, const QWidget* focused,
                          int step) {
    const auto count = static_cast<int>(controls.size());
    const auto at = std::find(controls.begin(), controls.end(), focused);
    // From outside the list, a forward step lands on the first control and a backward step on the
    // last.
    int next = step > 0 ? 0 : count - 1;
    if (at != controls.end()) {
        // Adding count keeps the sum non-negative for a step of -1: at index 0 of 10 controls, (0
        // - 1 + 10) % 10 = 9.
        next = (static_cast<int>(at - controls.begin()) + step + count) % count;
    }
    controls[static_cast<size_t>(next)]->setFocus(step > 0 ? Qt::TabFocusReason
                                                           : Qt::BacktabFocusReason);
}

}  // namespace quibbix
