/*
 * Judges the command line and returns a verdict rather than acting on it, and words player-list
 * problems and refusal lines in the user's language. It checks help first, then version, then
 * --players. Refusals come only when the caller asks for them, so a first pass can leave unknown
 * arguments for a second.
 */
#include "window/Arguments.h"

#include <QCoreApplication>

namespace quibbix {

// Gives each PlayersProblem kind a translated sentence; a missing subject becomes an empty string.
QString wordingOf(const PlayersProblem& problem) {
    using Kind = PlayersProblem::Kind;
    const auto text = [](const char* english) {
        return QCoreApplication::translate("Players", english);
    };
    const QString subject = QString::fromStdString(problem.subject.value_or(std::string()));
    switch (problem.kind) {
        case Kind::NoPlayer:
            return text(QT_TRANSLATE_NOOP("Players", "no player is given"));
        case Kind::NoName:
            return text(QT_TRANSLATE_NOOP("Players", "a player has no name"));
        case Kind::TooMany:
            return text(QT_TRANSLATE_NOOP("Players", "at most %1 players play one game"))
                .arg(MaxPlayers);
        // The wording depends on whether a subject is known. The outer arg fills the level list
        // into whichever placeholder is left: %2 after the subject, or %1 otherwise.
        case Kind::UnknownLevel:
            return (problem.subject
                        ? text(QT_TRANSLATE_NOOP("Players", "'%1' is not a computer level (%2)"))
                              .arg(subject)
                        : text(QT_TRANSLATE_NOOP("Players", "that is not a computer level (%1)")))
                .arg(QString::fromStdString(computerLevelNames()));
        case Kind::BadText:
            return text(QT_TRANSLATE_NOOP("Players",
                                          "a name must be UTF-8 text without control characters"));
        case Kind::TooLong:
            return text(QT_TRANSLATE_NOOP("Players", "'%1' is longer than %2 characters"))
                .arg(subject)
                .arg(MaxNameLength);
        case Kind::SameName:
            return text(QT_TRANSLATE_NOOP("Players", "two players are named '%1'")).arg(subject);
    }
    // Reached only for a kind value outside the listed cases; it yields an empty sentence.
    return {};
}

ArgumentsVerdict judgeArguments(QCommandLineParser& parser, const QStringList& arguments,
                                bool refuse) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "Arguments",
        "A dice game: five dice, up to three rolls a turn and thirteen score boxes,\n"
        "played with the mouse or the keyboard in one window shaped like its board."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption players(
        QStringLiteral("players"),
        QCoreApplication::translate(
            "Arguments",
            "Play a game of these players, in the order of their turns: one to six names and "
            "computer opponents, comma-separated, e.g. \"Ann,Ben,computer:strong\". The levels, "
            "weakest first: %1.")
            .arg(QString::fromStdString(computerLevelNames())),
        QCoreApplication::translate("Arguments", "LIST"));
    parser.addOption(players);
    // parse, unlike process, neither prints nor exits on a bad option; it returns false, and
    // errorText holds the reason.
    const bool parsed = parser.parse(arguments);
    if (parsed && (parser.isSet("help") || parser.isSet("help-all"))) {
        return {ArgumentsVerdict::Action::Help, {}, {}};
    }
    if (parsed && parser.isSet("version")) {
        return {ArgumentsVerdict::Action::Version, {}, {}};
    }
    // --players is considered only when parsing succeeded and no positional argument is present.
    if (parsed && parser.positionalArguments().isEmpty()) {
        if (!parser.isSet(players)) {
            // Without --players, the default verdict is Play with no players, which is the game of
            // one person.
            return {};
        }
        PlayersProblem problem;
        std::optional<std::vector<Player>> chosen =
            playersFrom(parser.value(players).toStdString(), problem);
        if (chosen) {
            return {.action = ArgumentsVerdict::Action::Play,
                    .error = {},
                    .players = std::move(chosen)};
        }
        // When not refusing, an unreadable player list is passed over here and judged on the
        // later, refusing pass.
        if (!refuse) {
            return {};
        }
        return {ArgumentsVerdict::Action::Refuse,
                QCoreApplication::translate("Arguments", "--players: %1").arg(wordingOf(problem)),
                {}};
    }
    if (!refuse) {
        return {};
    }
    // Either the parse failed, and the parser's own error text is used, or a positional argument
    // is present, and the first one is named.
    return {ArgumentsVerdict::Action::Refuse,
            parsed ? QCoreApplication::translate("Arguments", "unexpected argument '%1'")
                         .arg(parser.positionalArguments().constFirst())
                   : parser.errorText(),
            {}};
}

// Prefixes the program name, adds the hint to see --help, and ends with a newline.
QString refusalLine(const QString& error) {
    return QCoreApplication::translate("Arguments", "quibbix: %1 (see quibbix --help)").arg(error) +
           QLatin1Char('\n');
}

}  // namespace quibbix
