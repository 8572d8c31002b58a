#include "window/Arguments.h"

#include <QCoreApplication>

namespace quibbix {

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
    const bool parsed = parser.parse(arguments);
    if (parsed && (parser.isSet("help") || parser.isSet("help-all"))) {
        return {ArgumentsVerdict::Action::Help, {}, {}};
    }
    if (parsed && parser.isSet("version")) {
        return {ArgumentsVerdict::Action::Version, {}, {}};
    }
    if (parsed && parser.positionalArguments().isEmpty()) {
        if (!parser.isSet(players)) {
            return {};
        }
        std::string problem;
        std::optional<std::vector<Player>> chosen =
            playersFrom(parser.value(players).toStdString(), problem);
        if (chosen) {
            return {.action = ArgumentsVerdict::Action::Play,
                    .error = {},
                    .players = std::move(chosen)};
        }
        if (!refuse) {
            return {};
        }
        return {ArgumentsVerdict::Action::Refuse,
                QCoreApplication::translate("Arguments", "--players: %1")
                    .arg(QString::fromStdString(problem)),
                {}};
    }
    if (!refuse) {
        return {};
    }
    return {ArgumentsVerdict::Action::Refuse,
            parsed ? QCoreApplication::translate("Arguments", "unexpected argument '%1'")
                         .arg(parser.positionalArguments().constFirst())
                   : parser.errorText(),
            {}};
}

QString refusalLine(const QString& error) {
    return QCoreApplication::translate("Arguments", "quibbix: %1 (see quibbix --help)").arg(error) +
           QLatin1Char('\n');
}

}  // namespace quibbix
