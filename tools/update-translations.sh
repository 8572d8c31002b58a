#!/usr/bin/env bash
# Brings the catalogues in translations/ up to date with the texts in the sources: new texts come in
# unfinished, texts no longer in the sources go (lupdate). A translator then fills them in, with Qt
# Linguist or any text editor. Usage: tools/update-translations.sh [CATALOGUE.ts...]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[[ $# -gt 0 ]] || set -- translations/quibbix_*.ts
# QUIBBIX_TEXT marks the core's texts, which the window translates (game/Translatable.h).
"$lupdate" -silent -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=QUIBBIX_TEXT \
    -extensions cpp,h game window platform -ts "$@"
