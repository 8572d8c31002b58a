#include "window/BoardMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <iterator>
#include <utility>

namespace quibbix {
namespace {

using Entry = BoardMenu::Entry;

struct EntryText {
    Entry entry;
    const char* text;
    const char* objectName;
    QKeyCombination shortcut;
    bool startsGroup;  // a separator above it
};

// The menu's entries in the order it shows them, one per Entry. Shortcuts as the desktops have
// them, Ctrl+H (history) for the records, Ctrl+P for the players and Ctrl+T for the standings'
// table.
constexpr EntryText Entries[] = {
    {Entry::NewGame, QT_TRANSLATE_NOOP("Menu", "&New game"), "newGameEntry", Qt::CTRL | Qt::Key_N,
     false},
    {Entry::Players, QT_TRANSLATE_NOOP("Menu", "New game with &players…"), "playersEntry",
     Qt::CTRL | Qt::Key_P, false},
    {Entry::Undo, QT_TRANSLATE_NOOP("Menu", "&Undo"), "undoEntry", Qt::CTRL | Qt::Key_Z, false},
    {Entry::Hint, QT_TRANSLATE_NOOP("Menu", "H&int"), "hintEntry", QKeyCombination(Qt::Key_H),
     false},
    {Entry::Records, QT_TRANSLATE_NOOP("Menu", "&Best scores and statistics"), "recordsEntry",
     Qt::CTRL | Qt::Key_H, false},
    {Entry::Review, QT_TRANSLATE_NOOP("Menu", "&Review game"), "reviewEntry", Qt::CTRL | Qt::Key_R,
     false},
    {Entry::Standings, QT_TRANSLATE_NOOP("Menu", "&Standings"), "standingsEntry",
     Qt::CTRL | Qt::Key_T, false},
    {Entry::HowToPlay, QT_TRANSLATE_NOOP("Menu", "&How to play"), "howToPlayEntry",
     QKeyCombination(Qt::Key_F1), true},
    {Entry::About, QT_TRANSLATE_NOOP("Menu", "&About Quibbix"), "aboutEntry", QKeyCombination(),
     false},
    {Entry::Quit, QT_TRANSLATE_NOOP("Menu", "&Quit"), "quitEntry", Qt::CTRL | Qt::Key_Q, true},
};

// Looked up by its Entry, each row stands at its entry's place.
constexpr bool inEntryOrder() {
    for (size_t index = 0; index < std::size(Entries); ++index) {
        if (static_cast<size_t>(Entries[index].entry) != index) {
            return false;
        }
    }
    return true;
}
static_assert(inEntryOrder() && std::size(Entries) == static_cast<size_t>(Entry::Quit) + 1);

}  // namespace

BoardMenu::BoardMenu(QWidget* board)
    : QObject(board), board_(board), available_(std::size(Entries)) {
    for (const EntryText& entry : Entries) {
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
        actions_.push_back(action);
    }
}

// Made when first opened: starting the game brings in none of the menu's code.
QMenu& BoardMenu::menu() {
    if (menu_ != nullptr) {
        return *menu_;
    }
    menu_ = new QMenu(board_);
    menu_->setObjectName(QStringLiteral("boardMenu"));
    for (const EntryText& entry : Entries) {
        if (entry.startsGroup) {
            menu_->addSeparator();
        }
        menu_->addAction(action(entry.entry));
    }
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        for (size_t index = 0; index < actions_.size(); ++index) {
            const auto& available = available_[index];
            actions_[index]->setEnabled(!available || available());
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
    available_.at(static_cast<size_t>(entry)) = std::move(available);
}

void BoardMenu::openAt(QPoint global) {
    menu().popup(global);
}

}  // namespace quibbix
