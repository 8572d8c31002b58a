/*
 * Builds the sentences a screen reader speaks for the board, most of them looked up through Qt's
 * translation and returned as UTF-8 std::string. Helpers in the anonymous namespaces turn pips
 * into words, look up box names under "Box", and join parts into sentences with a full stop each.
 * The public functions compose these for single controls, players, standings, places and hints.
 * news compares two Board snapshots and, depending on the Move, speaks what differs in a fixed
 * order: dice, banner, card, then a full card or the rolls left. No state is kept between calls.
 */
#include "window/Spoken.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

namespace quibbix::spoken {

namespace {

// Every text here is English and said in the player's language, looked up under "Spoken"; the
// names of the boxes under "Box", as the core marks them.
QString said(const char* text) {
    // QT_TRANSLATE_NOOP only marks a literal for lupdate; the lookup happens here at run time, so
    // the marked literal must reach this call unchanged to serve as the key.
    return QCoreApplication::translate("Spoken", text);
}

std::string utf8(const QString& text) {
    // toStdString encodes as UTF-8, which is the encoding every std::string result here carries.
    return text.toStdString();
}

// Indexed by pips minus one, so 1 gives "one" and 6 gives "six". The strings are only marked here
// and are translated on each use through said().
constexpr std::array<const char*, 6> FaceWords{
    QT_TRANSLATE_NOOP("Spoken", "one"),   QT_TRANSLATE_NOOP("Spoken", "two"),
    QT_TRANSLATE_NOOP("Spoken", "three"), QT_TRANSLATE_NOOP("Spoken", "four"),
    QT_TRANSLATE_NOOP("Spoken", "five"),  QT_TRANSLATE_NOOP("Spoken", "six")};

QString faceWord(int pips) {
    // at() throws std::out_of_range for pips outside 1..6, such as the 0 of a value-initialised
    // Board.faces, instead of yielding a word.
    return said(FaceWords.at(static_cast<size_t>(pips - 1)));
}

QString nameOf(std::string_view name) {
    // The std::string copy gives translate a null-terminated key, which a string_view need not
    // provide.
    return QCoreApplication::translate("Box", std::string(name).c_str());
}

// A box's or a sum's name with the points it shows, or `empty` ("open", "none") when it shows none.
std::string valueOr(std::string_view name, std::optional<int64_t> points, const char* empty) {
    // With no points, the `empty` template is translated and its %1 takes the box's name, e.g.
    // "%1, none" with the bonus's name.
    if (!points) {
        return utf8(said(empty).arg(nameOf(name)));
    }
    // Not translated: the text is fixed as name, comma, number, and qint64 keeps the full 64-bit
    // value, so 35 points read "<name>, 35".
    return utf8(QStringLiteral("%1, %2").arg(nameOf(name)).arg(qint64{*points}));
}

QString rollsLeftText(int rollsLeft) {
    // Zero and negative counts both read "no rolls left" and never reach the %n plural form.
    if (rollsLeft <= 0) {
        return said(QT_TRANSLATE_NOOP("Spoken", "no rolls left"));
    }
    // The count both replaces %n and selects among the translation's plural forms.
    return QCoreApplication::translate("Spoken", "%n roll(s) left", nullptr, rollsLeft);
}

std::string rolled(const std::array<int, DieCount>& faces) {
    QStringList words;
    // Faces are spoken in die order: {3, 3, 5, 1, 6} gives "Rolled three, three, five, one, six"
    // untranslated.
    for (const int pips : faces) {
        words.append(faceWord(pips));
    }
    return utf8(
        said(QT_TRANSLATE_NOOP("Spoken", "Rolled %1")).arg(words.join(QStringLiteral(", "))));
}

std::string sentences(const std::vector<std::string>& parts) {
    // Each part gets a full stop, and parts are separated by one space: {"A", "B"} gives "A. B.".
    // An empty vector gives an empty string, which news returns when it has nothing to tell.
    std::string said;
    for (const std::string& part : parts) {
        if (!said.empty()) {
            said += ' ';
        }
        // Parts should not end in a full stop of their own, or they would get a second one.
        said += part + '.';
    }
    return said;
}

QString capitalised(QString text) {
    if (!text.isEmpty()) {
        // Only the first character changes, so "no rolls left" becomes "No rolls left" when it
        // stands as a sentence of its own. An empty text is returned as it is.
        text[0] = text[0].toUpper();
    }
    return text;
}

}  // namespace

std::string roll(int rollsLeft, bool cardFull) {
    // A full card takes precedence over the count, so it reads "Roll, card full" whatever
    // rollsLeft holds.
    return utf8(said(QT_TRANSLATE_NOOP("Spoken", "Roll, %1"))
                    .arg(cardFull ? said(QT_TRANSLATE_NOOP("Spoken", "card full"))
                                  : rollsLeftText(rollsLeft)));
}

std::string die(int die, int pips, bool held) {
    // For example, die(2, 4, true) gives "Die 3, four, held".
    return utf8((held ? said(QT_TRANSLATE_NOOP("Spoken", "Die %1, %2, held"))
                      : said(QT_TRANSLATE_NOOP("Spoken", "Die %1, %2, on the table")))
                    .arg(die + 1)
                    .arg(faceWord(pips)));
}

std::string box(Box box, std::optional<int64_t> points, std::optional<int> pointsOnOffer) {
    const std::string_view name = captionOf(box).name;
    // The offer is spoken only for an open box; a box that holds points ignores pointsOnOffer and
    // is spoken through valueOr.
    if (!points && pointsOnOffer) {
        return utf8(said(QT_TRANSLATE_NOOP("Spoken", "%1, open, %2 with these dice"))
                        .arg(nameOf(name))
                        .arg(*pointsOnOffer));
    }
    return valueOr(name, points, QT_TRANSLATE_NOOP("Spoken", "%1, open"));
}

std::string bonus(std::optional<int64_t> points) {
    return valueOr(BonusCaption.name, points, QT_TRANSLATE_NOOP("Spoken", "%1, none"));
}

std::string total(std::optional<int64_t> points) {
    return valueOr(TotalCaption.name, points, QT_TRANSLATE_NOOP("Spoken", "%1, none"));
}

std::string banner() {
    return utf8(said(QT_TRANSLATE_NOOP("Spoken", "Quibbix!! Five of a kind scored")));
}

std::string place(int64_t total, int64_t place) {
    static constexpr std::array<const char*, 3> Podium{
        QT_TRANSLATE_NOOP("Spoken", "Total %1, your best"),
        QT_TRANSLATE_NOOP("Spoken", "Total %1, your second best"),
        QT_TRANSLATE_NOOP("Spoken", "Total %1, your third best")};
    const QString points = QString::number(total);
    // Places 1 to 3 have their own wording. Any other value, including 0 or a negative one, takes
    // the numbered form: place(250, 5) gives "Total 250, place 5 of your games."
    if (place >= 1 && place <= static_cast<int64_t>(Podium.size())) {
        return sentences({utf8(said(Podium.at(static_cast<size_t>(place - 1))).arg(points))});
    }
    // Both at once: a place filled in first would stand for %1.
    return sentences({utf8(said(QT_TRANSLATE_NOOP("Spoken", "Total %1, place %2 of your games"))
                               .arg(points, QString::number(place)))});
}

namespace {

// A total in words: "1 point", "12 points". (A plain int for the count: lupdate passes over a call
// whose count is cast.)
QString pointsOf(int64_t total) {
    const int points = static_cast<int>(total);
    return QCoreApplication::translate("Spoken", "%n point(s)", nullptr, points);
}

}  // namespace

std::string levelName(ComputerLevel level) {
    static constexpr std::array<const char*, ComputerLevels.size()> Names{
        QT_TRANSLATE_NOOP("Spoken", "beginner"), QT_TRANSLATE_NOOP("Spoken", "casual"),
        QT_TRANSLATE_NOOP("Spoken", "strong"), QT_TRANSLATE_NOOP("Spoken", "perfect")};
    // Names are indexed by the enum's value, so they follow ComputerLevel's order beginner,
    // casual, strong, perfect. at() throws for a value beyond the array.
    return utf8(said(Names.at(static_cast<size_t>(level))));
}

std::string playerName(const std::vector<Player>& players, int player) {
    // at() throws std::out_of_range for an index outside `players`.
    const Player& named = players.at(static_cast<size_t>(player));
    if (!named.isComputer()) {
        return named.name;
    }
    int computers = 0;
    int number = 0;
    // Computers are numbered by their order among computers only. In {person, computer, person,
    // computer}, player 3 is "Computer 2". A lone computer gets no number.
    for (int other = 0; other < static_cast<int>(players.size()); ++other) {
        if (players[static_cast<size_t>(other)].isComputer()) {
            ++computers;
            if (other == player) {
                number = computers;
            }
        }
    }
    return computers == 1 ? utf8(said(QT_TRANSLATE_NOOP("Spoken", "Computer")))
                          : utf8(said(QT_TRANSLATE_NOOP("Spoken", "Computer %1")).arg(number));
}

std::string playerWithLevel(const std::vector<Player>& players, int player) {
    const Player& named = players.at(static_cast<size_t>(player));
    if (!named.isComputer()) {
        return named.name;
    }
    // Only computers get a level; for example, "Computer 2 (strong)".
    return utf8(said(QT_TRANSLATE_NOOP("Spoken", "%1 (%2)"))
                    .arg(QString::fromStdString(playerName(players, player)),
                         QString::fromStdString(levelName(*named.computer))));
}

std::string entryTakenBack() {
    return sentences({utf8(said(QT_TRANSLATE_NOOP("Spoken", "The last entry is taken back")))});
}

std::string toPlay(const std::vector<Player>& players, int player) {
    return sentences({utf8(said(QT_TRANSLATE_NOOP("Spoken", "%1 to play"))
                               .arg(QString::fromStdString(playerWithLevel(players, player))))});
}

std::string playerTag(const std::vector<Player>& players, int player, std::optional<int64_t> total,
                      bool toPlay, bool cardShown) {
    QStringList parts{QString::fromStdString(playerWithLevel(players, player))};
    // A player with no total yet is spoken as having 0 points.
    parts.append(pointsOf(total.value_or(0)));
    if (toPlay) {
        parts.append(said(QT_TRANSLATE_NOOP("Spoken", "to play")));
    }
    // "to play" takes precedence: the current player's tag never also says "card shown", even when
    // its card is the one shown.
    if (cardShown && !toPlay) {
        parts.append(said(QT_TRANSLATE_NOOP("Spoken", "card shown")));
    }
    return utf8(parts.join(QStringLiteral(", ")));
}

std::string winners(const std::vector<Player>& players, const std::vector<Standing>& standings) {
    QStringList first;
    int64_t total = 0;
    // Every standing in place 1 is collected, so a tie names all of the tied players. The total
    // spoken is that of the last first-place standing met.
    for (const Standing& standing : standings) {
        if (standing.place == 1) {
            first.append(QString::fromStdString(playerWithLevel(players, standing.player)));
            total = standing.total;
        }
    }
    const QString points = pointsOf(total);
    // One winner reads "<name> wins with <points>"; two or more are joined by commas under the
    // shared-first-place wording.
    if (first.size() == 1) {
        return utf8(
            said(QT_TRANSLATE_NOOP("Spoken", "%1 wins with %2")).arg(first.front(), points));
    }
    return utf8(said(QT_TRANSLATE_NOOP("Spoken", "%1 share first place with %2"))
                    .arg(first.join(QStringLiteral(", ")), points));
}

std::string standings(const std::vector<Player>& players, const std::vector<Standing>& standings) {
    // The winners' sentence comes first, then one "Place n: player, points" per standing, in the
    // order given; sentences() adds the full stops.
    std::vector<std::string> parts{winners(players, standings)};
    for (const Standing& standing : standings) {
        parts.push_back(
            utf8(said(QT_TRANSLATE_NOOP("Spoken", "Place %1: %2, %3"))
                     .arg(QString::number(standing.place),
                          QString::fromStdString(playerWithLevel(players, standing.player)),
                          pointsOf(standing.total))));
    }
    return sentences(parts);
}

std::string personsPlace(const PersonsPlace& place) {
    static constexpr std::array<const char*, 3> Podium{
        QT_TRANSLATE_NOOP("Spoken", "%1: total %2, the best of their games"),
        QT_TRANSLATE_NOOP("Spoken", "%1: total %2, the second best of their games"),
        QT_TRANSLATE_NOOP("Spoken", "%1: total %2, the third best of their games")};
    const QString name = QString::fromStdString(place.name);
    const QString points = QString::number(place.total);
    // Same split as place(): places 1 to 3 use the podium wording, and any other value uses the
    // numbered form.
    if (place.place >= 1 && place.place <= static_cast<int64_t>(Podium.size())) {
        return sentences(
            {utf8(said(Podium.at(static_cast<size_t>(place.place - 1))).arg(name, points))});
    }
    return sentences(
        {utf8(said(QT_TRANSLATE_NOOP("Spoken", "%1: total %2, place %3 of their games"))
                  .arg(name, points, QString::number(place.place)))});
}

std::string bestPlayExpected(double expectedFinal) {
    // qRound64 rounds to the nearest whole score: 243.5 gives 244 and 243.4 gives 243.
    return utf8(said(QT_TRANSLATE_NOOP("Spoken", "Best play from here: %1 expected"))
                    .arg(qRound64(expectedFinal)));
}

std::string hintToRoll(double expectedFinal) {
    return sentences(
        {utf8(said(QT_TRANSLATE_NOOP("Spoken", "Roll"))), bestPlayExpected(expectedFinal)});
}

std::string hintToHold(const std::array<int, DieCount>& faces,
                       const std::array<bool, DieCount>& held, double expectedFinal) {
    QStringList kept;
    QStringList keys;
    // Faces and 1-based key numbers are collected side by side in die order. Faces {2, 5, 5, 1, 5}
    // held at indices 1, 2 and 4 give "five, five, five" and keys "2, 3, 5", with the count of 3
    // choosing the plural form.
    for (int d = 0; d < DieCount; ++d) {
        if (held[d]) {
            kept.append(faceWord(faces[d]));
            keys.append(QString::number(d + 1));
        }
    }
    // "die 3" or "dice 1, 3": a plain int for the plural forms, which lupdate reads as a name.
    const int count = static_cast<int>(kept.size());
    // Holding nothing gets its own sentence instead of a %n form with a count of zero.
    const QString what =
        kept.isEmpty() ? said(QT_TRANSLATE_NOOP("Spoken", "Hold no die, roll all five"))
                       : QCoreApplication::translate("Spoken", "Hold %1: die(s) %2", nullptr, count)
                             .arg(kept.join(QStringLiteral(", ")), keys.join(QStringLiteral(", ")));
    return sentences({utf8(what), bestPlayExpected(expectedFinal)});
}

std::string hintToScore(Box box, int points, double expectedFinal) {
    // `points` serves as the %n count, and the box's translated name fills %1 afterwards.
    return sentences({utf8(QCoreApplication::translate("Spoken", "Score %1 for %n", nullptr, points)
                               .arg(nameOf(captionOf(box).name))),
                      bestPlayExpected(expectedFinal)});
}

namespace {

// The boxes open again, what follows on the card, and the turn back where it was.
std::string undone(const Board& before, const Board& after) {
    std::vector<std::string> parts;
    for (Box b : AllBoxes) {
        // Only a box that held points before and is empty after counts as undone; any other change
        // to a box is not listed.
        if (before.card.boxes[b] && !after.card.boxes[b]) {
            parts.push_back(utf8(said(QT_TRANSLATE_NOOP("Spoken", "Undone: %1 open again"))
                                     .arg(nameOf(captionOf(b).name))));
        }
    }
    // When no box reopened, only "Nothing to undo." is said, even if the bonus, total or rolls
    // left differ.
    if (parts.empty()) {
        return sentences({utf8(said(QT_TRANSLATE_NOOP("Spoken", "Nothing to undo")))});
    }
    // The bonus and total are spoken whenever they changed, including a change to empty, which
    // valueOr reads as "none".
    if (after.card.bonus != before.card.bonus) {
        parts.push_back(bonus(after.card.bonus));
    }
    if (after.card.total != before.card.total) {
        parts.push_back(total(after.card.total));
    }
    // The undo news always ends with the rolls left after the undo, capitalised as a sentence of
    // its own.
    parts.push_back(utf8(capitalised(rollsLeftText(after.rollsLeft))));
    return sentences(parts);
}

}  // namespace

std::string news(Move move, const Board& before, const Board& after) {
    if (move == Move::Undo) {
        return undone(before, after);
    }
    std::vector<std::string> parts;
    // Only a banner that has just appeared counts; one already up before the move is not announced
    // again.
    const bool awarded = after.banner && !before.banner;
    // A roll counts as done when the rolls left changed, or when the banner just appeared, even if
    // rollsLeft reads the same before and after.
    const bool rolled = move == Move::Roll && (after.rollsLeft != before.rollsLeft || awarded);
    if (move == Move::Roll && !rolled) {
        // Refused, which changes nothing: a sighted player sees the no-entry pointer over Roll.
        return sentences({after.cardFull
                              ? utf8(said(QT_TRANSLATE_NOOP("Spoken", "The card is full")))
                              : utf8(said(QT_TRANSLATE_NOOP("Spoken", "No rolls left")))});
    }
    if (rolled) {
        // The spoken:: qualifier is needed because the local bool `rolled` hides the helper
        // function of the same name.
        parts.push_back(spoken::rolled(after.faces));
    }
    if (move == Move::Hold) {
        // Only dice whose held flag flipped are spoken, each with its face and new state.
        for (int d = 0; d < DieCount; ++d) {
            if (after.held[d] != before.held[d]) {
                parts.push_back(die(d, after.faces[d], after.held[d]));
            }
        }
    }
    if (awarded) {
        parts.push_back(banner());
    }
    const bool cardChanged = after.card != before.card;
    // A reset is spoken only when something on the board differed; otherwise this returns the
    // parts gathered so far. Either way it returns before any card entries are read.
    if (move == Move::Reset) {
        if (cardChanged || after.faces != before.faces || after.held != before.held ||
            after.rollsLeft != before.rollsLeft) {
            parts.push_back(utf8(said(QT_TRANSLATE_NOOP("Spoken", "New game, the card is clear"))));
        }
        return sentences(parts);
    }
    for (Box b : AllBoxes) {
        const std::optional<int64_t> shown = after.card.boxes[b];
        // Only boxes that changed to a value are spoken, without an offer. A box that changed to
        // empty is not spoken here.
        if (shown != before.card.boxes[b] && shown) {
            parts.push_back(box(b, shown));
        }
    }
    if (after.card.bonus != before.card.bonus && after.card.bonus) {
        parts.push_back(bonus(after.card.bonus));
    }
    if (after.card.total != before.card.total && after.card.total) {
        parts.push_back(total(after.card.total));
    }
    // A newly full card replaces the count of rolls left. The count is spoken only after a roll
    // that lowered it.
    if (after.cardFull && !before.cardFull) {
        parts.push_back(utf8(said(QT_TRANSLATE_NOOP("Spoken", "The card is full"))));
    } else if (rolled && after.rollsLeft < before.rollsLeft) {
        parts.push_back(utf8(capitalised(rollsLeftText(after.rollsLeft))));
    }
    return sentences(parts);
}

}  // namespace quibbix::spoken
