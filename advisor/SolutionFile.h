#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "advisor/Solution.h"
#include "game/Rules.h"

namespace quibbix::advisor {

// The solution as a file: a header naming the format's version, a fingerprint of the rules it was
// solved for (the game's points for every roll in every box, the bonus and the awards) and a
// checksum of the values, then the values, all little-endian whatever the machine. A solution of
// another version, of other rules, cut short or damaged is never trusted.

// What a solution for `rules` (and the game's points for every roll in every box) carries in
// its header: a solution is trusted only where it matches the rules the game plays.
uint64_t rulesFingerprint(const GameRules& rules);

// The solution at `path`; nothing, with the reason in `problem`, when it cannot be trusted.
std::optional<Solution> readSolution(const std::string& path, std::string& problem);

// Writes the solution whole or not at all (a temporary file beside it, then renamed); false with
// the reason in `problem` when it cannot.
bool writeSolution(const Solution& solution, const std::string& path, std::string& problem);

// The solution at `path` when it can be trusted; otherwise solved anew and written there for next
// time (a solution that cannot be written is still returned).
Solution readOrSolve(const std::string& path);

// The solution the game shipped at `shipped`; when it is missing or cannot be trusted, the one kept
// in the user's cache, solved and written there first if need be.
Solution loadBestPlay(const std::string& shipped);

// Where the game's own solution is, found as its sounds are: beside the program first (a build
// tree), then ../share/quibbix/ from the program's directory (an installed program, under any
// prefix). The path beside the program when neither holds it.
std::string shippedSolutionPath(const std::string& programDirectory);

// Where a solution solved on this machine is kept: $XDG_CACHE_HOME/quibbix/best-play.table, or
// ~/.cache/quibbix/best-play.table; empty when neither is known.
std::string cachedSolutionPath();

}  // namespace quibbix::advisor
