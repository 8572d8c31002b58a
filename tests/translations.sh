#!/usr/bin/env bash
# Fails when a catalogue in translations/ is behind the sources: a text of the game not in it, a
# text in it no longer in the game, or a translation not finished. lupdate, run on copies exactly as
# tools/update-translations.sh runs it, must leave every catalogue as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
copies=()
for catalogue in "$here"/translations/quibbix_*.ts; do
    cp "$catalogue" "$work/"
    copies+=("$work/${catalogue##*/}")
done
[[ ${#copies[@]} -gt 0 ]] || { echo "FAIL: no catalogues in translations/"; exit 1; }
"$here/tools/update-translations.sh" "${copies[@]}"
for copy in "${copies[@]}"; do
    name=${copy##*/}
    if ! diff -u "$here/translations/$name" "$copy"; then
        echo "FAIL: $name is behind the sources (run tools/update-translations.sh)"
        status=1
    fi
    if grep -n 'type="\(unfinished\|obsolete\|vanished\)"' "$copy"; then
        echo "FAIL: $name has messages without a finished translation"
        status=1
    fi
done
[[ $status -eq 0 ]] && echo "ok - ${#copies[@]} catalogues complete and up to date"
exit $status
