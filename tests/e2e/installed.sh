# The installed program under its own Xvfb, openbox and PulseAudio: it starts from an installed
# tree with no sound file beside it, finds its sounds in ../share/quibbix/sounds and plays one, and
# loads its module of the record and best play's advice from the installed library folder.
# Usage: bash installed.sh PATH/TO/INSTALLED/quibbix

source "$(dirname "$0")/game.sh"
BIN=${1:?usage: installed.sh PATH/TO/INSTALLED/quibbix}

e2e_init installed
export XDG_DATA_HOME=$E2E_TMP/data
no_sound_beside() { ! compgen -G "$(dirname "$BIN")/*.wav" >/dev/null; }
e2e_check "no sound file lies beside the installed program" no_sound_beside
e2e_check "the sounds lie in ../share/quibbix/sounds" \
    test -f "$(dirname "$BIN")/../share/quibbix/sounds/Shakedice.wav"
e2e_start_x
e2e_start_wm
e2e_start_sound
e2e_listen installed
game_launch "$BIN"
e2e_expect_sound "the shake cue from the installed sounds" game_point_at_roll
e2e_check "no module lies beside the installed program" \
    test ! -e "$(dirname "$BIN")/record-and-advice.so"
records_shown() { [[ -n $(e2e_find_window "Best scores and statistics") ]]; }
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null
xdotool key --clearmodifiers ctrl+h
e2e_check "Ctrl+H shows the best scores from the installed module" e2e_wait_for 10 records_shown
module_loaded() { grep -q '/quibbix/record-and-advice.so$' "/proc/$E2E_APP_PID/maps"; }
e2e_check "loaded from the installed library folder" module_loaded
e2e_check "and nothing is said to be missing" eval '! e2e_app_log | grep -q "not available"'
xdotool key --clearmodifiers Escape
e2e_wait_for 5 eval '! records_shown'
e2e_click "${CLOSE_AT[@]}"
e2e_check "the program ends after the close label" e2e_wait_exit 5
e2e_check "and exits with 0 (got ${E2E_APP_RC:-none})" test "${E2E_APP_RC:-1}" -eq 0
e2e_finish
