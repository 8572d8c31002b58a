/*
 * Offers, reads back and keeps in the user's settings who plays the next game and how fast
 * computer opponents move. The window builds one row for each place, a list of who plays beside a
 * name field, plus a speed list. offer fills the rows from a choice, chosenPlayers turns them back
 * into players and checks them, and accept closes the window only when that check succeeds.
 * keptPlayersChoice and keepPlayersChoice read and write the same two keys that hold the window's
 * result.
 */
#include "window/PlayersWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "window/Arguments.h"
#include "window/Spoken.h"

namespace quibbix {
namespace {

// Looks the text up under the Players context; the QT_TRANSLATE_NOOP marks around its arguments
// only list the strings for lupdate.
QString text(const char* english) {
    return QCoreApplication::translate("Players", english);
}

// An INI file in the user's scope, named by both organisation and application, so every call opens
// the same file.
QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quibbix"),
                     QStringLiteral("quibbix"));
}

// Stored words for ComputerSpeed, indexed by its value, in the same order as the speed list's
// items: Slow, Normal, Fast.
constexpr std::array<const char*, 3> SpeedNames{"slow", "normal", "fast"};

// The items of a place's list: no one (not for the first place), a person, then each level.
enum Who { NoOne = 0, Person = 1, FirstLevel = 2 };

}  // namespace

std::optional<PlayersChoice> keptPlayersChoice() {
    const QSettings kept = settings();
    // Written by hand, an unquoted list reads as a list of strings.
    const QVariant value = kept.value(QStringLiteral("players"));
    // Joined back with commas, so players=Ann,Bob read as a list of two becomes the same text a
    // single string would give.
    const QString list = value.typeId() == QMetaType::QStringList
                             ? value.toStringList().join(QLatin1Char(','))
                             : value.toString();
    PlayersProblem problem;
    const std::optional<std::vector<Player>> players = playersFrom(list.toStdString(), problem);
    // Nothing kept, or a list that playersFrom refuses, gives no choice at all rather than a
    // partial one.
    if (list.isEmpty() || !players) {
        return std::nullopt;
    }
    PlayersChoice choice{.players = *players};
    const QString speed = kept.value(QStringLiteral("computerSpeed")).toString();
    // An unknown or missing speed word matches nothing and leaves the speed at its default,
    // Normal.
    for (size_t at = 0; at < SpeedNames.size(); ++at) {
        if (speed == QLatin1String(SpeedNames[at])) {
            choice.speed = static_cast<ComputerSpeed>(at);
        }
    }
    return choice;
}

void keepPlayersChoice(const PlayersChoice& choice) {
    QSettings kept = settings();
    // Written as the same list text that playersFrom reads back in keptPlayersChoice.
    kept.setValue(QStringLiteral("players"), QString::fromStdString(listOf(choice.players)));
    kept.setValue(QStringLiteral("computerSpeed"),
                  QLatin1String(SpeedNames.at(static_cast<size_t>(choice.speed))));
    // sync writes the file now, so a failed write shows up in status() right here.
    kept.sync();
    if (kept.status() != QSettings::NoError) {
        // The game goes on with the choice; only the next start will not offer it.
        qWarning("quibbix: the players could not be kept in %s", qUtf8Printable(kept.fileName()));
    }
}

PlayersWindow::PlayersWindow(QWidget* board, const PlayersChoice& offered) : QDialog(board) {
    setObjectName(QStringLiteral("playersWindow"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("Players", "New game with players")));
    auto* form = new QFormLayout;
    // Every place gets the same items: index 0 is No one, 1 is Person, and from 2 on there is one
    // item per level in ComputerLevels order, matching the Who enum.
    for (int place = 0; place < MaxPlayers; ++place) {
        Place& row = places_[place];
        row.who = new QComboBox(this);
        row.who->setObjectName(QStringLiteral("who%1").arg(place));
        row.who->addItem(text(QT_TRANSLATE_NOOP("Players", "No one")));
        row.who->addItem(text(QT_TRANSLATE_NOOP("Players", "Person")));
        for (ComputerLevel level : ComputerLevels) {
            row.who->addItem(text(QT_TRANSLATE_NOOP("Players", "Computer, %1"))
                                 .arg(QString::fromStdString(spoken::levelName(level))));
        }
        row.name = new QLineEdit(this);
        row.name->setObjectName(QStringLiteral("name%1").arg(place));
        row.name->setMaxLength(MaxNameLength);
        row.name->setPlaceholderText(text(QT_TRANSLATE_NOOP("Players", "Name")));
        const QString label = text(QT_TRANSLATE_NOOP("Players", "Player %1")).arg(place + 1);
        row.who->setAccessibleName(label);
        row.name->setAccessibleName(
            text(QT_TRANSLATE_NOOP("Players", "Name of player %1")).arg(place + 1));
        auto* line = new QHBoxLayout;
        line->addWidget(row.who);
        line->addWidget(row.name, 1);
        // The label names the place's list for a screen reader, which names a list by its choice.
        auto* placeLabel = new QLabel(label, this);
        placeLabel->setBuddy(row.who);
        form->addRow(placeLabel, line);
        // The name field is usable only while the place is a person. The lambda holds a reference
        // into places_, which lives as long as the window.
        connect(row.who, &QComboBox::currentIndexChanged, this,
                [&row](int who) { row.name->setEnabled(who == Person); });
    }
    speed_ = new QComboBox(this);
    speed_->setObjectName(QStringLiteral("computerSpeed"));
    speed_->addItem(text(QT_TRANSLATE_NOOP("Players", "Slow")));
    speed_->addItem(text(QT_TRANSLATE_NOOP("Players", "Normal")));
    speed_->addItem(text(QT_TRANSLATE_NOOP("Players", "Fast")));
    const QString speedLabel = text(QT_TRANSLATE_NOOP("Players", "The computer plays"));
    speed_->setAccessibleName(speedLabel);
    auto* speedLabelShown = new QLabel(speedLabel, this);
    speedLabelShown->setBuddy(speed_);
    form->addRow(speedLabelShown, speed_);
    // Hidden until a refused Start has a reason to show.
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("playersProblem"));
    problem_->setWordWrap(true);
    problem_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only the label changes; the button still emits accepted, which reaches the overriding accept
    // below for checking.
    buttons->button(QDialogButtonBox::Ok)->setText(text(QT_TRANSLATE_NOOP("Players", "Start")));
    connect(buttons, &QDialogButtonBox::accepted, this, &PlayersWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    // Called last, once every list and field exists.
    offer(offered);
}

void PlayersWindow::offer(const PlayersChoice& offered) {
    for (int place = 0; place < MaxPlayers; ++place) {
        Place& row = places_[place];
        const bool taken = place < static_cast<int>(offered.players.size());
        const Player* player = taken ? &offered.players[place] : nullptr;
        // A person gives index 1. A computer gives 2 plus its level's value, so a level whose
        // value is 1 selects index 3. Places beyond the offered players get 0, No one.
        const int who = player == nullptr  ? NoOne
                        : player->computer ? FirstLevel + static_cast<int>(*player->computer)
                                           : Person;
        row.who->setCurrentIndex(who);
        // Computers and empty places get a cleared name, so text typed earlier does not linger.
        row.name->setText(player != nullptr && !player->computer
                              ? QString::fromStdString(player->name)
                              : QString());
        // Set directly because setCurrentIndex sends no signal when the index is already the one
        // asked for, as index 0 is right after the items are added.
        row.name->setEnabled(who == Person);
    }
    speed_->setCurrentIndex(static_cast<int>(offered.speed));
}

std::vector<Player> PlayersWindow::chosenPlayers(QString& problem) const {
    std::vector<Player> players;
    // No one rows are skipped, so gaps close up: people in places 1 and 3 become players 1 and 2.
    for (const Place& row : places_) {
        const int who = row.who->currentIndex();
        if (who == Person) {
            players.push_back({.name = row.name->text().trimmed().toStdString(), .computer = {}});
        } else if (who >= FirstLevel) {
            players.push_back({.name = {}, .computer = ComputerLevels.at(who - FirstLevel)});
        }
    }
    // The choice is kept as a list, which a comma in a name would split.
    for (const Player& player : players) {
        if (!player.computer && player.name.find(',') != std::string::npos) {
            problem = text(QT_TRANSLATE_NOOP("Players", "a name cannot hold a comma"));
            return {};
        }
    }
    PlayersProblem listProblem;
    // Passed through the kept list's own reader, so any list Start accepts can also be read back
    // by keptPlayersChoice on the next start.
    if (!playersFrom(listOf(players), listProblem)) {
        problem = wordingOf(listProblem);
        return {};
    }
    return players;
}

void PlayersWindow::accept() {
    QString problem;
    std::vector<Player> players = chosenPlayers(problem);
    // An empty list means refusal, and problem holds the one line to show; the window stays open
    // with the rows as the player left them.
    if (players.empty()) {
        problem_->setText(problem);
        // Set as the accessible name too, so a screen reader finds the reason.
        problem_->setAccessibleName(problem);
        problem_->show();
        return;
    }
    // The speed list's index is cast back to ComputerSpeed, the reverse of what offer does.
    choice_ = {.players = std::move(players),
               .speed = static_cast<ComputerSpeed>(speed_->currentIndex())};
    QDialog::accept();
}

}  // namespace quibbix
