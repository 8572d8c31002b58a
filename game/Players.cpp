/*
 * Reads a comma-separated list into players, checking each entry in turn and stopping at the first
 * problem, which goes into the caller's PlayersProblem. describe words such a problem in English,
 * and listOf writes players back in the list's form. Person names are trimmed, counted in UTF-8
 * characters and compared with earlier persons ignoring ASCII case. Computer entries are known by
 * their prefix and a level name.
 */
#include "game/Players.h"

#include <algorithm>
#include <cctype>

namespace quibbix {
namespace {

// Only spaces and tabs are stripped; a newline or other control character at either end stays, and
// charactersOf then refuses the name.
std::string_view trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The characters of `name`, or none where it is not UTF-8 or holds a control character (a name is
// shown on the board and spoken, never obeyed).
std::optional<int> charactersOf(std::string_view name) {
    int characters = 0;
    for (size_t at = 0; at < name.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(name[at]);
        // The lead byte's top bits give the length of its sequence: 0xxxxxxx is 1, 110xxxxx 2,
        // 1110xxxx 3, 11110xxx 4. A stray continuation byte (10xxxxxx) or any other lead gives 0.
        // For example, 0xC3 >> 5 is 0x6, so two bytes.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // A sequence cut off by the end of the name refuses it too.
        if (length == 0 || at + length > name.size()) {
            return std::nullopt;
        }
        for (size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(name[at + i]) & 0xC0) != 0x80) {
                return std::nullopt;
            }
        }
        // Only a one-byte character can fall below 0x20 or be DEL, so the lead alone decides here.
        if (lead < 0x20 || lead == 0x7F) {
            return std::nullopt;
        }
        at += length;
    }
    return characters;
}

// Two names a reader takes for one: the same but for the case of their ASCII letters.
bool sameName(std::string_view one, std::string_view other) {
    // std::ranges::equal also needs equal lengths; bytes outside ASCII must match exactly.
    return std::ranges::equal(one, other, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::optional<std::vector<Player>> playersFrom(std::string_view list, PlayersProblem& problem) {
    using Kind = PlayersProblem::Kind;
    std::vector<Player> players;
    size_t begin = 0;
    while (true) {
        // With no comma left, find gives npos, and substr then takes the rest of the list as the
        // last entry.
        const size_t comma = list.find(',', begin);
        const std::string_view entry = trimmed(list.substr(begin, comma - begin));
        // An empty entry is NoPlayer only when it is the first and no comma follows, as in "" or "
        // ". It is NoName otherwise, as in "Ann," or ",Ann".
        if (entry.empty()) {
            problem = {
                players.empty() && comma == std::string_view::npos ? Kind::NoPlayer : Kind::NoName,
                std::nullopt};
            return std::nullopt;
        }
        Player player;
        // The prefix is matched case-sensitively, and any entry starting with it is a computer.
        // Computers are not checked for duplicates, so one list may hold several of one level.
        if (entry.starts_with(ComputerPrefix)) {
            const std::string_view level = entry.substr(ComputerPrefix.size());
            player.computer = computerLevelNamed(level);
            if (!player.computer) {
                // Repeated only where it prints as it is.
                const bool printable = std::ranges::all_of(
                    level, [](char c) { return std::isprint(static_cast<unsigned char>(c)) != 0; });
                problem = {Kind::UnknownLevel,
                           printable ? std::optional(std::string(level)) : std::nullopt};
                return std::nullopt;
            }
        } else {
            const std::optional<int> characters = charactersOf(entry);
            if (!characters) {
                problem = {Kind::BadText, std::nullopt};
                return std::nullopt;
            }
            // Characters, not bytes, are counted: 24 two-byte characters (48 bytes) still pass.
            if (*characters > MaxNameLength) {
                problem = {Kind::TooLong, std::string(entry)};
                return std::nullopt;
            }
            const auto namesake = std::ranges::find_if(
                players, [&](const Player& other) { return sameName(other.name, entry); });
            if (namesake != players.end()) {
                problem = {Kind::SameName, std::string(entry)};
                return std::nullopt;
            }
            player.name = entry;
        }
        // The player is added before the count check, so a seventh valid entry reports TooMany.
        players.push_back(std::move(player));
        if (players.size() > static_cast<size_t>(MaxPlayers)) {
            problem = {Kind::TooMany, std::nullopt};
            return std::nullopt;
        }
        if (comma == std::string_view::npos) {
            return players;
        }
        begin = comma + 1;
    }
}

std::string describe(const PlayersProblem& problem) {
    using Kind = PlayersProblem::Kind;
    // Appended piece by piece: GCC 12 at -O3 takes "'" + string for an overlapping copy.
    std::string said;
    // A problem without a subject is quoted as ''.
    const auto quoted = [&said, &problem] {
        said += '\'';
        said += problem.subject.value_or(std::string());
        said += '\'';
    };
    switch (problem.kind) {
        case Kind::NoPlayer:
            said = "no player is given";
            break;
        case Kind::NoName:
            said = "a player has no name";
            break;
        case Kind::TooMany:
            said = "at most ";
            said += std::to_string(MaxPlayers);
            said += " players play one game";
            break;
        case Kind::UnknownLevel:
            // A level that would not print as it is is spoken of as "that".
            if (problem.subject) {
                quoted();
            } else {
                said = "that";
            }
            said += " is not a computer level (";
            said += computerLevelNames();
            said += ')';
            break;
        case Kind::BadText:
            said = "a name must be UTF-8 text without control characters";
            break;
        case Kind::TooLong:
            quoted();
            said += " is longer than ";
            said += std::to_string(MaxNameLength);
            said += " characters";
            break;
        case Kind::SameName:
            said = "two players are named ";
            quoted();
            break;
    }
    return said;
}

// Entries are joined by bare commas: a computer as the prefix and its level's name, a person by
// name.
std::string listOf(const std::vector<Player>& players) {
    std::string list;
    for (const Player& player : players) {
        if (!list.empty()) {
            list += ',';
        }
        list += player.computer
                    ? std::string(ComputerPrefix) + std::string(nameOf(*player.computer))
                    : player.name;
    }
    return list;
}

}  // namespace quibbix
