#include "window/BoardMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <utility>

namespace quibbix {
namespace {

struct EntryText {
    const char* text;
    const char* objectName;
    QKeyCombination shortcut;
};

// Shortcuts as the desktops have them, and Ctrl+H (history) for the records.
constexpr EntryText Entries[BoardMenu::EntryCount] = {
    {QT_TRANSLATE_NOOP("Menu", "&New game"), "newGameEntry", Qt::CTRL | Qt::Key_N},
    {QT_TRANSLATE_NOOP("Menu", "&Undo"), "undoEntry", Qt::CTRL | Qt::Key_Z},
    {QT_TRANSLATE_NOOP("Menu", "H&int"), "hintEntry", QKeyCombination(Qt::Key_H)},
    {QT_TRANSLATE_NOOP("Menu", "&Best scores and statistics"), "recordsEntry",
     Qt::CTRL | Qt::Key_H},
    {QT_TRANSLATE_NOOP("Menu", "&Review game"), "reviewEntry", Qt::CTRL | Qt::Key_R},
    {QT_TRANSLATE_NOOP("Menu", "&How to play"), "howToPlayEntry", QKeyCombination(Qt::Key_F1)},
    {QT_TRANSLATE_NOOP("Menu", "&About Quibbix"), "aboutEntry", QKeyCombination()},
    {QT_TRANSLATE_NOOP("Menu", "&Quit"), "quitEntry", Qt::CTRL | Qt::Key_Q},
};

}  // namespace

BoardMenu::BoardMenu(QWidget* board) : QObject(board), board_(board) {
    for (int index = 0; index < EntryCount; ++index) {
        const EntryText& entry = Entries[index];
        auto* action = new QAction(QCoreApplication::translate("Menu", entry.text), board);
        action->setObjectName(QString::fromLatin1(entry.objectName));
        if (entry.shortcut != QKeyCombination()) {
            action->setShortcut(QKeySequence(entry.shortcut));
        }
        // A held key runs its entry once, as the board's other keys do.
        action->setAutoRepeat(false);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setVisible(false);
        // On the board, so that its shortcut works while the menu is closed (or not yet made).
        board->addAction(action);
        actions_[static_cast<size_t>(index)] = action;
    }
}

// Made when first opened: starting the game brings in none of the menu's code.
QMenu& BoardMenu::menu() {
    if (menu_ != nullptr) {
        return *menu_;
    }
    menu_ = new QMenu(board_);
    menu_->setObjectName(QStringLiteral("boardMenu"));
    for (int index = 0; index < EntryCount; ++index) {
        if (index == static_cast<int>(Entry::Quit) || index == static_cast<int>(Entry::HowToPlay)) {
            menu_->addSeparator();
        }
        menu_->addAction(actions_[static_cast<size_t>(index)]);
    }
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        for (int index = 0; index < EntryCount; ++index) {
            const auto& available = available_[static_cast<size_t>(index)];
            actions_[static_cast<size_t>(index)]->setEnabled(!available || available());
        }
    });
    // Greyed out for the menu only: the shortcut asks the game itself, which refuses as it must.
    connect(menu_, &QMenu::aboutToHide, this, [this] {
        for (QAction* action : actions_) {
            action->setEnabled(true);
        }
    });
    return *menu_;
}

bool BoardMenu::isOpen() const {
    return menu_ != nullptr && menu_->isVisible();
}

void BoardMenu::offer(Entry entry, std::function<void()> run) {
    QAction* shown = action(entry);
    shown->setVisible(true);
    connect(shown, &QAction::triggered, this, [run = std::move(run)] { run(); });
}

void BoardMenu::enableWhen(Entry entry, std::function<bool()> available) {
    available_[static_cast<size_t>(entry)] = std::move(available);
}

void BoardMenu::openAt(QPoint global) {
    menu().popup(global);
}

}  // namespace quibbix
