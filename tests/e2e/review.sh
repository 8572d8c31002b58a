# The review of the game on the real window: a few moves on seeded dice, then the review opened by
# its key and by the board's menu, its rows read over AT-SPI as a screen reader reads them, and a
# screenshot of it (review.png in the artefacts). Runs under dbus-run-session.
# Usage: dbus-run-session -- bash review.sh PATH/TO/quibbix

source "$(dirname "$0")/game.sh"
BIN=${1:?usage: review.sh PATH/TO/quibbix}
REVIEW_TITLE="Review of the game"

e2e_init review
export QUIBBIX_DICE_SEED=20261212
game_start_accessible "$BIN"
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || xdotool windowfocus --sync "$E2E_WID"

# --- a few moves: roll, keep die 1, roll, score Chance; then a second turn's roll ----------------------
e2e_check "Roll's action rolls" game_a11y_roll game_a11y press "Roll"
game_a11y press "Die 1,"
die_1_held() { game_a11y_name "Die 1," | grep -q ", held$"; }
e2e_wait_for 5 die_1_held
game_a11y press "Roll"
second_roll_done() { [[ $(game_a11y_name Roll) == "Roll, 1 roll left" || $(game_a11y_name Roll) == "Roll, 3 rolls left" ]]; }
e2e_wait_for 5 second_roll_done
if [[ $(game_a11y_name Roll) == "Roll, 1 roll left" ]]; then
    sum=$(game_a11y dice | awk '{ s += $3 } END { print s }')
    game_a11y press "Chance"
    e2e_wait_for 5 game_a11y wait "Chance, $sum"
    scored="Chance for $sum"
else
    scored="Five of a kind scored itself"  # the seed's second roll came up five of a kind
fi
e2e_check "a second turn's roll" game_a11y_roll game_a11y press "Roll"

# review_rows: the review's table cells, one row of six a line, joined by "|".
review_rows() {
    game_a11y dialog "$REVIEW_TITLE" | awk -F'|' '$1 == "table cell" { printf "%s%s", $2, (++n % 6 ? "|" : "\n") }'
}
review_shown() { [[ $(review_rows | grep -c .) -ge 2 ]]; }
review_gone() { ! xdotool search --name "^$REVIEW_TITLE\$" >/dev/null 2>&1; }

# --- by its key ---------------------------------------------------------------------------------------
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || xdotool windowfocus --sync "$E2E_WID"
xdotool key --clearmodifiers ctrl+r
e2e_check "Ctrl+R opens the review, and a screen reader reads its rows" e2e_wait_for 10 review_shown
rows=$(review_rows)
printf '%s\n' "$rows" >"$E2E_ART/rows.txt"
e2e_check "two decisions so far (the undecided roll is not one)" test "$(grep -c . <<<"$rows")" -eq 2
row_is() { sed -n "$1p" <<<"$rows" | grep -q "$2"; }
e2e_check "the first: turn 1, two rolls left, die 1 held" row_is 1 "^1|[1-6 ]*|2|Hold [1-6]|"
e2e_check "the second: what was scored ($scored)" row_is 2 "|$scored|"
each_row_priced() { ! cut -d"|" -f6 <<<"$rows" | grep -qv "^[0-9]*\.[0-9][0-9]$"; }
e2e_check "each row gives its points lost" each_row_priced
tree=$(game_a11y dialog "$REVIEW_TITLE")
printf '%s\n' "$tree" >"$E2E_ART/review-tree.txt"
e2e_check "the summary gives best play's 258.18" grep -q "Best play from the start: 258.18" <<<"$tree"
e2e_check "the chart is named for a screen reader" grep -q "|Expected final score by turn|" <<<"$tree"
wid=$(xdotool search --name "^$REVIEW_TITLE\$" | head -1)
e2e_check "one review window" test "$(xdotool search --name "^$REVIEW_TITLE\$" | wc -l)" -eq 1
e2e_settle 0.5
import -window "$wid" "$E2E_ART/review.png"
xdotool windowclose "$wid" 2>/dev/null || xdotool key --window "$wid" alt+F4
e2e_wait_for 5 review_gone

# --- by the menu --------------------------------------------------------------------------------------
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || xdotool windowfocus --sync "$E2E_WID"
xdotool key --clearmodifiers shift+F10
e2e_settle 0.5
xdotool key --clearmodifiers r
e2e_check "the menu's Review game opens it again" e2e_wait_for 10 review_shown
e2e_check "with the same rows" test "$(review_rows)" = "$rows"
e2e_check "the board plays on meanwhile" e2e_app_running

e2e_finish
