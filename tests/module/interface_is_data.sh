#!/usr/bin/env bash
# Lists every header of ours that the module's interface header includes, however deep, and fails on
# any beyond the game's plain-C++ core (game/, table/, ports/) and best play's data (a journal entry,
# a moment, a turn's start): a solver's, the store's or a window's header there would be compiled
# into the program and cross the line unversioned.
# Usage: interface_is_data.sh COMPILER SOURCE-DIR
set -euo pipefail
compiler=$1 source=$2
headers=$(cd "$source" && "$compiler" -std=c++20 -I. -MM -x c++ module/RecordAndAdvice.h |
    tr -s ' \\\n' '\n' | sed -n 's#^\(\./\)\?\([a-z]*/[A-Za-z]*\.h\)$#\2#p' | sort -u)
[[ -n $headers ]] || { echo "FAIL: no header listed" >&2; exit 1; }
echo "$headers"
allowed='^(module/RecordAndAdvice\.h|game/.*|table/.*|ports/.*|advisor/(JournalEntry|Moment|TurnStart)\.h)$'
beyond=$(grep -Ev "$allowed" <<<"$headers" || true)
[[ -z $beyond ]] || { echo "FAIL: the interface reaches beyond data: $beyond" >&2; exit 1; }
echo "ok   - the module's interface includes data alone"
