# Best play's hint on the real window: H after a roll marks the dice to hold, or the box to take,
# with the expected final score on the felt, and tells the same as news over AT-SPI; the next roll
# takes the marks away; the menu's Hint does the same as H. Runs under dbus-run-session.
# Usage: dbus-run-session -- bash hint.sh PATH/TO/quibbix

source "$(dirname "$0")/game.sh"
BIN=${1:?usage: hint.sh PATH/TO/quibbix}

e2e_init hint
# The same dice every run.
export QUIBBIX_DICE_SEED=34
game_start_accessible "$BIN"
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || xdotool windowfocus --sync "$E2E_WID"

HINT_INK="#28e6dc"  # the marks' cyan

press() {
    xdotool key --clearmodifiers "$@"
    e2e_settle
}
news() { game_a11y news; }
news_is_hint() { news | grep -q -E '^(Hold|Score|Roll)[^.]*\. Best play from here: [0-9]+ expected\.$'; }
# pixels_differ A B: how many pixels of the window differ between two screenshots; the marks stand
# round the dice or a box and the expected score on the felt, so a hint changes hundreds of them.
pixels_differ() {
    local x y w h
    read -r x y w h < <(e2e_geometry)
    compare -metric AE "$1[${w}x${h}+${x}+${y}]" "$2[${w}x${h}+${x}+${y}]" null: 2>&1 | cut -d' ' -f1
}

game_a11y_roll press r
rolled=$(game_shot rolled)
press h
e2e_wait_for 5 news_is_hint
hinted=$(game_shot hinted)
told=$(news)
e2e_log "told: $told"
e2e_check "H tells the hint as news ('$told')" news_is_hint
changed=$(pixels_differ "$rolled" "$hinted")
e2e_check "H marks the board ($changed pixels changed)" test "$changed" -gt 300
label=$(e2e_img count "$hinted" 25 440 330 470 "$HINT_INK")
e2e_check "the expected score stands on the felt ($label pixels of the hint's ink)" test "$label" -gt 50

# The next roll takes the marks away: the board then differs from the hinted one only by the dice,
# and shows no mark where the hint stood on the felt.
press r
again=$(game_shot rolled-again)
label=$(e2e_img count "$again" 25 440 330 470 "$HINT_INK")
e2e_check "the next roll takes the marks away (hint ink left: $label)" test "$label" -eq 0

# The menu's Hint, reached by the Menu key and its underlined letter.
before=$(game_shot before-menu)
press Menu
press i
e2e_wait_for 5 news_is_hint
after=$(game_shot menu-hint)
changed=$(pixels_differ "$before" "$after")
e2e_check "the menu's Hint marks the board too ($changed pixels changed)" test "$changed" -gt 300
e2e_check "and tells it ('$(news)')" news_is_hint

e2e_finish
