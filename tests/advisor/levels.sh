#!/usr/bin/env bash
# The computer levels on 20,000 games each: weakest first, each one's mean final score within its
# promise's two points and four standard errors of the sample (the promise itself holds over
# 100,000 games in docs/best-play.md).
set -euo pipefail
advisor=$1
previous=0
for level in $("$advisor" --help | sed -n 's/.*the levels, weakest first: //p' | tr '|' ' '); do
    out=$("$advisor" play 20000 --seed 20261213 --level "$level")
    mean=$(awk '/^mean [0-9]/ { print $2 }' <<<"$out")
    error=$(awk '/^standard error / { print $3 }' <<<"$out")
    promised=$(awk '/^promised / { print $2 } /^expected / { print $2 }' <<<"$out")
    echo "$level: mean $mean, standard error $error, promised $promised"
    awk -v m="$mean" -v p="$previous" 'BEGIN { exit !(m > p) }' ||
        { echo "FAIL: $level plays no better than the level before ($mean)" >&2; exit 1; }
    awk -v m="$mean" -v e="$error" -v p="$promised" 'BEGIN { d = m - p; if (d < 0) d = -d; exit !(d <= 2 + 4 * e) }' ||
        { echo "FAIL: $level's mean $mean is off its promise $promised" >&2; exit 1; }
    previous=$mean
done
[[ $previous != 0 ]] || { echo "FAIL: --help lists no level" >&2; exit 1; }
