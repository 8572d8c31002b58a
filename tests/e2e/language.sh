# The game in the player's language, end to end, in German: the desktop's locale alone decides it.
# What a screen reader reads over AT-SPI (the controls' names, a question's text and buttons) is
# German; the card, the emblem's motto and the Reset and Quit buttons on the screen are the
# generator's German pictures, pixel for pixel (and not the English ones); F1 opens how to play,
# Ctrl+H the best scores and Ctrl+R the review, each under its German title. Runs under
# dbus-run-session.
# Usage: dbus-run-session -- bash language.sh PATH/TO/quibbix

source "$(dirname "$0")/game.sh"
BIN=${1:?usage: language.sh PATH/TO/quibbix}
source "$E2E_HERE/cutcheck.sh"

e2e_init language
export LANG=de_DE.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
game_start_accessible "$BIN"

# --- what a screen reader reads ------------------------------------------------------------------------
tree=$(game_a11y tree)
printf '%s\n' "$tree" >"$E2E_ART/tree.txt"
for name in "Würfeln, noch 3 Würfe" "Neues Spiel" Beenden Minimieren Schließen; do
    e2e_check "a push button named '$name'" grep -q "^push button|$name|" <<<"$tree"
done
e2e_check "five dice named in German" \
    test "$(grep -c '^push button|Würfel [1-5], sechs, auf dem Tisch|' <<<"$tree")" -eq 5
for name in "Einser, offen" "Kleine Straße, offen" "Quibbix!!, offen" "Bonus, noch nichts" "Gesamt, noch nichts"; do
    e2e_check "'$name' on the card" grep -q "|$name|" <<<"$tree"
done
e2e_check "no English name is left" test -z "$(grep -E '\|(Roll|Reset|Quit|Close|Die [1-5]|Ones|Total)[,|]' <<<"$tree")"

# --- the card on the screen ------------------------------------------------------------------------------
shot=$(game_shot card)
read -r x y _ _ < <(e2e_geometry)
read -r wrong compared < <(cutout card "$shot" "$SKIN/board_de.png" "$x" "$y")
e2e_check "the card shows the German board's captions ($wrong of $compared pixels differ)" \
    test "$compared" -gt 0 -a "$wrong" -eq 0
read -r wrong compared < <(cutout card "$shot" "$SKIN/board.png" "$x" "$y")
e2e_check "and not the English ones ($wrong of $compared pixels differ)" test "$wrong" -gt 0
# The board as the window first shows it, of the German pictures (or the English ones): the Reset
# and Quit buttons over the board where the window puts them.
painted() {
    convert "$SKIN/board$1.png" "$SKIN/reset$1.png" -geometry "+${RESET_BOX[0]}+${RESET_BOX[1]}" -composite \
        "$SKIN/quit$1.png" -geometry "+${QUIT_BOX[0]}+${QUIT_BOX[1]}" -composite "$E2E_TMP/painted$1.png" ||
        e2e_die "convert failed"
    echo "$E2E_TMP/painted$1.png"
}
# The emblem's motto above the dice, the Reset button, the Quit button.
places=(405 290 595 332 "${RESET_BOX[@]}" "${QUIT_BOX[@]}")
mapfile -t wrong < <(e2e_img against "$shot" "$(painted _de)" "${places[@]}")
mapfile -t english < <(e2e_img against "$shot" "$(painted "")" "${places[@]}")
n=0
for what in "the emblem's motto" "the Reset button" "the Quit button"; do
    e2e_check "$what shows the German picture's words (${wrong[n]} pixels differ; ${english[n]} from the English)" \
        test "${wrong[n]}" -eq 0 -a "${english[n]}" -gt 0
    n=$((n + 1))
done

# --- the questions ---------------------------------------------------------------------------------------
game_a11y press "Neues Spiel"
question=$(e2e_wait_dialog "$RESET_TITLE" 10) || e2e_die "Neues Spiel asked nothing"
asked=$(game_a11y dialog "$RESET_TITLE")
printf '%s\n' "$asked" >"$E2E_ART/reset-question.txt"
e2e_check "Neues Spiel asks for a new game in the same words" \
    grep -q '|Möchten Sie wirklich ein neues Spiel beginnen?|' <<<"$asked"
e2e_answer "$question" Escape
e2e_check "Escape answers Nein and the game goes on" e2e_app_running

# --- best play's hint ---------------------------------------------------------------------------------------
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || xdotool windowfocus --sync "$E2E_WID"
xdotool key --clearmodifiers h
german_hint() {
    game_a11y news | grep -q -E '^(Würfeln|.* halten: Würfel .*|Keinen Würfel halten, alle fünf würfeln|[0-9]+ Punkte? ins Feld .* eintragen)\. Optimales Spiel ab hier: [0-9]+ erwartet\.$'
}
e2e_wait_for 5 german_hint
e2e_check "H tells best play's hint in German ('$(game_a11y news)')" german_hint

game_a11y press Beenden
question=$(e2e_wait_dialog "$QUIT_TITLE" 10) || e2e_die "Beenden asked nothing"
asked=$(game_a11y dialog "$QUIT_TITLE")
printf '%s\n' "$asked" >"$E2E_ART/question.txt"
e2e_check "Beenden asks in German" grep -q '|Möchten Sie das Spiel wirklich beenden?|' <<<"$asked"
german_buttons() { grep -q '^push button|Ja|' <<<"$asked" && grep -q '^push button|Nein|' <<<"$asked"; }
e2e_check "with the German buttons Ja and Nein" german_buttons
e2e_answer "$question" Escape
e2e_check "Escape answers Nein and the game goes on" e2e_app_running

# --- how to play, the best scores and the review ----------------------------------------------------
# shown_by_key KEY TITLE WHAT SHOT [LOOK...]: KEY on the board opens a window titled TITLE (checked
# as WHAT); LOOK, when given, runs while it is open; then a screenshot, and Escape closes it.
shown_by_key() {
    local key=$1 title=$2 what=$3 shot=$4 wid
    shift 4
    xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || xdotool windowfocus --sync "$E2E_WID"
    xdotool key --clearmodifiers "$key"
    wid=$(e2e_wait_dialog "$title" 10)
    e2e_check "$what" test -n "$wid"
    [[ -n $wid ]] || return 0
    if (($#)); then "$@"; fi
    e2e_shot "$shot" >/dev/null
    e2e_answer "$wid" Escape
}
no_game_yet() { [[ $(game_a11y window 'Bestenliste und Statistik') == *'Noch kein Spiel beendet'* ]]; }
records_say_no_game_yet() {
    e2e_wait_for 5 no_game_yet
    e2e_check "which say in German that no game was finished yet" no_game_yet
}
shown_by_key F1 'Spielanleitung für Quibbix' "F1 opens how to play under its German title" how-to-play
shown_by_key ctrl+h 'Bestenliste und Statistik' \
    "Ctrl+H opens the best scores under their German title" records records_say_no_game_yet
shown_by_key ctrl+r 'Spielanalyse' "Ctrl+R opens the review under its German title" review

e2e_finish
