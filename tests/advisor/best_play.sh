#!/usr/bin/env bash
# 100,000 games through the game core, every choice the advisor's: their mean final score must lie
# within 3 standard errors of the solution's expected score of a new game.
set -euo pipefail
out=$("$1" play 100000 --seed 20261212)
echo "$out"
z=$(awk '/^mean - expected/ { print $4 }' <<<"$out")
awk -v z="$z" 'BEGIN { exit !(z >= -3 && z <= 3) }' || { echo "FAIL: $z standard errors" >&2; exit 1; }
