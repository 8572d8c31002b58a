#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "advisor/ValueTable.h"
#include "game/Rules.h"

namespace quibbix::advisor {

// The table as a file: a header naming the format's version, a fingerprint of the rules it was
// solved for (the game's points for every roll in every box, the bonus and the awards) and a
// checksum of the values, then the values, all little-endian whatever the machine. A table of
// another version, of other rules, cut short or damaged is never trusted.

// What a table solved for `rules` (and the game's points for every roll in every box) carries in
// its header: a table is trusted only where it matches the rules the game plays.
uint64_t rulesFingerprint(const GameRules& rules);

// The table at `path`; nothing, with the reason in `problem`, when it cannot be trusted.
std::optional<ValueTable> readTable(const std::string& path, std::string& problem);

// Writes the table whole or not at all (a temporary file beside it, then renamed); false with the
// reason in `problem` when it cannot.
bool writeTable(const ValueTable& table, const std::string& path, std::string& problem);

// The table at `path` when it can be trusted; otherwise solved anew and written there for next
// time (a table that cannot be written is still returned).
ValueTable readOrSolve(const std::string& path);

// The table the game shipped at `shipped`; when it is missing or cannot be trusted, the one kept in
// the user's cache, solved and written there first if need be.
ValueTable loadBestPlay(const std::string& shipped);

// Where the game's own table is, found as its sounds are: beside the program first (a build tree),
// then ../share/quibbix/ from the program's directory (an installed program, under any prefix). The
// path beside the program when neither holds it.
std::string shippedTablePath(const std::string& programDirectory);

// Where a table solved on this machine is kept: $XDG_CACHE_HOME/quibbix/best-play.table, or
// ~/.cache/quibbix/best-play.table; empty when neither is known.
std::string cachedTablePath();

}  // namespace quibbix::advisor
