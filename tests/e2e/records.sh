# The player's record on the real program: two whole games by the mouse, each read back from the
# record's file with sqlite3 (a whole game by keys is read back by keyboard.sh); the records window
# (Ctrl+H) read over AT-SPI; then a read-only data folder (a tmpfs mounted read-only: permissions
# stop no root), where the finished game plays on, one line on standard error says why, and the
# records window says it too. Runs under dbus-run-session.
# Usage: dbus-run-session -- bash records.sh PATH/TO/quibbix PATH/TO/quibbix_card_picture

source "$(dirname "$0")/game.sh"
BIN=${1:?usage: records.sh PATH/TO/quibbix PATH/TO/quibbix_card_picture}
GAME_CARD_PICTURE=${2:?usage: records.sh PATH/TO/quibbix PATH/TO/quibbix_card_picture}
game_read_captions

e2e_init records
export XDG_DATA_HOME=$E2E_TMP/data QUIBBIX_DICE_SEED=33
RECORDS_TITLE="Best scores and statistics"
game_start_accessible "$BIN"

# turn_over: Roll has its three rolls back, or the card is full.
turn_over() { [[ $(game_a11y_name Roll) == "Roll, 3 rolls left" || $(game_a11y_name Roll) == "Roll, card full" ]]; }

# play_by_mouse: Roll, then a click on the first open box, until the card is full; a zero's question
# is answered Yes.
play_by_mouse() {
    local turn box wid i
    for ((turn = 1; turn <= 20; turn++)); do
        game_roll "turn" >/dev/null
        box=$(game_first_open)
        [[ $box == none ]] && return 0
        # Five of a kind came up three times running and scored itself: the turn is over.
        [[ $(game_a11y_name Roll) == "Roll, 3 rolls left" ]] && continue
        game_click_box "$box"
        for ((i = 0; i < 100; i++)); do
            if wid=$(e2e_find_window "$SCORE_ZERO_TITLE" | grep -vx "$E2E_WID" | head -n 1) && [[ -n $wid ]]; then
                e2e_answer "$wid" y
            fi
            turn_over && break
            sleep 0.1
        done
        [[ $(game_first_open) == none ]] && return 0
    done
    return 1
}

# records_window: the records window's objects over AT-SPI, one a line (atspi.py window).
records_window() { game_a11y window "$RECORDS_TITLE"; }
records_shown() { [[ -n $(e2e_find_window "$RECORDS_TITLE") ]]; }
open_records() {
    xdotool windowactivate --sync "$E2E_WID" 2>/dev/null
    xdotool key --clearmodifiers ctrl+h
    e2e_wait_for 10 records_shown
    e2e_settle
}
close_records() {
    xdotool key --clearmodifiers Escape
    e2e_wait_for 5 eval '! records_shown'
}
# quit_game: Ctrl+Q on the board, answered Yes; the program must end.
quit_game() {
    xdotool windowactivate --sync "$E2E_WID" 2>/dev/null
    xdotool key --clearmodifiers ctrl+q
    game_question "$QUIT_TITLE" y
    e2e_check "the game ends with 0" e2e_wait_exit 5
}
card_cleared() { [[ $(game_card_a11y | grep -c -x -- -) -eq 15 ]]; }
# has_cell TEXT: the best scores hold a cell that reads TEXT.
has_cell() { grep -qx "table cell|$1||" <<<"$window"; }
# statistic_is LABEL VALUE: the statistics read LABEL, then VALUE.
statistic_is() { [[ $(records_window | grep -x -A1 "label|$1||" | tail -n 1) == "label|$2||" ]]; }

# --- before any game ---------------------------------------------------------------------------------
e2e_check "nothing is written at start-up" test ! -e "$XDG_DATA_HOME/quibbix"
# mapped FILE: the program has FILE mapped.
mapped() { grep -q "/$1" "/proc/$E2E_APP_PID/maps"; }
e2e_check "start-up maps neither the record's module nor SQLite" \
    eval '! mapped record-and-advice.so && ! mapped libsqlite3'
open_records
e2e_check "the records window brought both in" eval 'mapped record-and-advice.so && mapped libsqlite3'
e2e_check "the records window says no game was finished yet" \
    eval 'records_window | grep "No game has been finished yet" >/dev/null'
close_records

# --- two games by the mouse --------------------------------------------------------------------------
for game in 1 2; do
    e2e_check "game $game is played to the full card by the mouse" play_by_mouse
    card=$(game_card_a11y)
    recorded() { [[ $(game_recorded_card 2>/dev/null) == "$card" ]]; }
    e2e_check "game $game is in the record as the card shows it (sqlite3)" e2e_wait_for 5 recorded
    e2e_check "and once" test "$(sqlite3 -readonly "$XDG_DATA_HOME/quibbix/records.sqlite" 'SELECT count(*) FROM game')" = "$game"
    totals[game]=$(tail -n 1 <<<"$card")
    xdotool windowactivate --sync "$E2E_WID" 2>/dev/null
    xdotool key --clearmodifiers ctrl+n
    e2e_check "Reset after game $game" game_question "$RESET_TITLE" y
    e2e_wait_for 5 card_cleared
done
e2e_check "a Reset of a full card records nothing more" \
    test "$(sqlite3 -readonly "$XDG_DATA_HOME/quibbix/records.sqlite" 'SELECT count(*) FROM game')" = 2

open_records
window=$(records_window)
printf '%s\n' "$window" >"$E2E_ART/records-window.txt"
import -window "$(e2e_find_window "$RECORDS_TITLE" | head -n 1)" "$E2E_ART/records-window.png"
e2e_check "the window counts two games" statistic_is "Games finished" 2
best=$((totals[1] > totals[2] ? totals[1] : totals[2]))
e2e_check "its best is the better game's total, $best" statistic_is "Highest total" "$best"
e2e_check "the best scores list the first game's total" has_cell "${totals[1]}"
e2e_check "and the second's" has_cell "${totals[2]}"
e2e_check "the latest game is marked" has_cell "latest game"
e2e_check "the chart is described to a screen reader" \
    grep -q "|Totals over time|Totals of 2 games in order of play: on average ${totals[1]} at first, ${totals[2]} lately" <<<"$window"
close_records
quit_game

# --- a data folder that takes no writes ---------------------------------------------------------------
readonly_data=$E2E_TMP/readonly
mkdir -p "$readonly_data"
if ! mount -t tmpfs -o ro,size=1m tmpfs "$readonly_data" 2>"$E2E_TMP/mount.log"; then
    e2e_log "SKIP the read-only folder: mounting a tmpfs was refused ($(cat "$E2E_TMP/mount.log"))"
    e2e_finish
fi
export XDG_DATA_HOME=$readonly_data
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 game_launch "$BIN"
e2e_check "on a read-only folder a game is played to the full card" play_by_mouse
e2e_check "and the game plays on" e2e_app_running
e2e_wait_for 5 eval 'e2e_app_log | grep -q "cannot be used"'
e2e_check "one line on standard error says why" test "$(e2e_app_log | grep -c "record of finished games")" = 1
open_records
window=$(records_window)
printf '%s\n' "$window" >"$E2E_ART/records-window-readonly.txt"
e2e_check "the records window says why the game was not saved" \
    grep -q "The last game could not be saved: the disk or the folder is read-only." <<<"$window"
close_records
quit_game
umount "$readonly_data"
e2e_finish
