#!/usr/bin/env bash
# Brings the catalogues up to date with the texts they translate: new texts come in unfinished, texts
# no longer there go. translations/*.ts hold the program's texts (Qt's lupdate, from the sources);
# po/*.po the desktop entry's and the AppStream metainfo's (gettext's xgettext and msgmerge, from
# dist/). A translator then fills them in, with Qt Linguist, a PO editor or any text editor.
# Usage: tools/update-translations.sh [CATALOGUE.ts|CATALOGUE.po...]   (all of both by default)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[[ $# -gt 0 ]] || set -- translations/quibbix_*.ts po/*.po
ts=() po=()
for catalogue in "$@"; do
    case $catalogue in
        *.ts) ts+=("$catalogue") ;;
        *.po) po+=("$catalogue") ;;
        *) echo "not a catalogue: $catalogue" >&2; exit 1 ;;
    esac
done

if [[ ${#ts[@]} -gt 0 ]]; then
    # QUIBBIX_TEXT marks the core's texts, which the window translates (game/Translatable.h).
    # English needs a catalogue for its plural forms alone: "%n game(s)".
    for catalogue in "${ts[@]}"; do
        pluralonly=()
        [[ $catalogue == *_en.ts ]] && pluralonly=(-pluralonly)
        "$lupdate" -silent -locations none -no-obsolete "${pluralonly[@]}" \
            -tr-function-alias QT_TRANSLATE_NOOP+=QUIBBIX_TEXT \
            -extensions cpp,h game records window module platform tools/skin -ts "$catalogue"
    done
fi

if [[ ${#po[@]} -gt 0 ]]; then
    template=$(mktemp --suffix=.pot)
    trap 'rm -f "$template"' EXIT
    # AppStream's own rules say what of the metainfo is text (Debian's appstream).
    xgettext --no-location --no-wrap --omit-header --language=Desktop \
        -o "$template" dist/quibbix.desktop.in
    xgettext --no-location --no-wrap --omit-header --join-existing --its=/usr/share/gettext/its/metainfo.its \
        -o "$template" dist/quibbix.metainfo.xml.in
    for catalogue in "${po[@]}"; do
        if [[ -e $catalogue ]]; then
            msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-wrap --no-location \
                "$catalogue" "$template"
            msgattrib --no-obsolete --no-wrap --output-file="$catalogue" "$catalogue"
        else
            language=$(basename "$catalogue" .po)
            msginit --no-translator --no-wrap --locale="$language.UTF-8" --input="$template" \
                --output-file="$catalogue"
            sed -i -e 's/charset=ASCII/charset=UTF-8/' \
                -e 's/Project-Id-Version: PACKAGE VERSION/Project-Id-Version: quibbix/' "$catalogue"
        fi
    done
fi
