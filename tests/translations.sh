#!/usr/bin/env bash
# Fails when a catalogue is behind what it translates: a text of the game not in it, a text in it no
# longer in the game, or a translation not finished. The program's catalogues are translations/*.ts,
# the desktop entry's and the metainfo's po/*.po (each language of po/LINGUAS). Brought up to date
# on copies, exactly as tools/update-translations.sh does it, every catalogue must stay as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
copies=()
mkdir "$work/translations" "$work/po"
for catalogue in "$here"/translations/quibbix_*.ts; do
    cp "$catalogue" "$work/translations/"
    copies+=("$work/translations/${catalogue##*/}")
done
while read -r language; do
    [[ -n $language ]] || continue
    if [[ ! -e $here/po/$language.po ]]; then
        echo "FAIL: po/LINGUAS names $language, which has no po/$language.po"
        status=1
        continue
    fi
    cp "$here/po/$language.po" "$work/po/"
    copies+=("$work/po/$language.po")
done <"$here/po/LINGUAS"
[[ ${#copies[@]} -gt 0 ]] || { echo "FAIL: no catalogues"; exit 1; }
"$here/tools/update-translations.sh" "${copies[@]}"
for copy in "${copies[@]}"; do
    name=${copy#"$work"/}
    if ! diff -u "$here/$name" "$copy"; then
        echo "FAIL: $name is behind what it translates (run tools/update-translations.sh)"
        status=1
    fi
    case $name in
        *.ts) unfinished=$(grep -n 'type="\(unfinished\|obsolete\|vanished\)"' "$copy" || true) ;;
        *.po) unfinished=$(msgattrib --untranslated "$copy"; msgattrib --only-fuzzy "$copy") ;;
    esac
    if [[ -n $unfinished ]]; then
        printf '%s\n' "$unfinished"
        echo "FAIL: $name has messages without a finished translation"
        status=1
    fi
done
[[ $status -eq 0 ]] && echo "ok - ${#copies[@]} catalogues complete and up to date"
exit $status
