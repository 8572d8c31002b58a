#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace quibbix {

// The board's menu, the toolkit's own, opened by a right-click on the felt, the Menu key or
// Shift+F10. Its entries carry the desktop's usual shortcuts, which work with the menu closed as
// well: each entry is the one way its action runs, by key or by menu. An entry shows only once
// something runs it, so that the menu never offers what does nothing.
class BoardMenu : public QObject {
    Q_OBJECT
  public:
    // Each with its words, shortcut and place in the menu in BoardMenu.cpp's table.
    enum class Entry {
        NewGame,
        Players,
        Undo,
        Hint,
        Records,
        Review,
        Standings,
        HowToPlay,
        About,
        Quit
    };

    explicit BoardMenu(QWidget* board);

    // Shows `entry` and has it run `action`.
    void offer(Entry entry, std::function<void()> action);
    // Asked each time the menu opens: whether the entry can run now (it is greyed out while not).
    void enableWhen(Entry entry, std::function<bool()> available);

    // Opens the menu with its top-left corner at `global`, without waiting for a choice.
    void openAt(QPoint global);
    QMenu& menu();
    bool isOpen() const;

  private:
    QAction* action(Entry entry) const { return actions_.at(static_cast<size_t>(entry)); }

    QWidget* board_;
    QMenu* menu_ = nullptr;
    std::vector<QAction*> actions_;  // by Entry
    std::vector<std::function<bool()>> available_;
};

}  // namespace quibbix
