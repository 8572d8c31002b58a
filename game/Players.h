#pragma once

// Who plays a game: one to six players in the order they take their turns, each a person with a
// name or a computer opponent of a level. The command line and the player's settings write them as
// one list, "Ann,Ben,computer:strong".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/ComputerLevel.h"

namespace quibbix {

struct Player {
    std::string name;                       // a person's, as given (UTF-8); none for a computer
    std::optional<ComputerLevel> computer;  // none: a person

    bool isComputer() const { return computer.has_value(); }
    friend bool operator==(const Player&, const Player&) = default;
};

inline constexpr int MaxPlayers = 6;
inline constexpr int MaxNameLength = 24;  // characters
// How a computer opponent is written in a list, before its level.
inline constexpr std::string_view ComputerPrefix = "computer:";

// Why a list of players cannot be played, and what it is about: the name or the level, where it
// prints as it is.
struct PlayersProblem {
    enum class Kind {
        NoPlayer,      // the list is empty
        NoName,        // a player has an empty name
        TooMany,       // more than MaxPlayers
        UnknownLevel,  // "computer:" and no level of that name
        BadText,       // a name not in UTF-8, or with a control character (never echoed)
        TooLong,       // a name over MaxNameLength characters
        SameName,      // two people of one name, ignoring the case of ASCII letters
    };
    Kind kind = Kind::NoPlayer;
    std::optional<std::string> subject;
};

// The players of `list`, comma-separated, spaces around a name ignored. None where the list cannot
// be played, and `problem` says why: no player, more than six, an empty or overlong name, a name
// with a control character or not in UTF-8, two people of one name (as the standings would show
// them), an unknown computer level.
std::optional<std::vector<Player>> playersFrom(std::string_view list, PlayersProblem& problem);
// The problem in a few words of English, for a log or a test; the window words it in the player's
// language.
std::string describe(const PlayersProblem& problem);

// `players` as playersFrom reads them back.
std::string listOf(const std::vector<Player>& players);

}  // namespace quibbix
