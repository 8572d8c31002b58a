# A question on an X11 window manager that draws its own frame on it and honours what the program
# asks of it (metacity, the window manager of GNOME's classic desktop): the question offers no
# minimise, and a click on the board it blocks leaves the keyboard with it. openbox, which minimises
# a question together with its board, is window.sh's.
# Usage: bash metacity.sh PATH/TO/quibbix

source "$(dirname "$0")/game.sh"
BIN=${1:?usage: metacity.sh PATH/TO/quibbix}

e2e_init metacity
e2e_start_x
e2e_bg metacity metacity --replace --sm-disable
e2e_wait_for 10 e2e_wm_ready || e2e_die "metacity did not start: $(cat "$E2E_TMP/metacity.log")"
e2e_start_sound
game_launch "$BIN"
e2e_settle

closes_only() { [[ $ACTIONS == *_NET_WM_ACTION_CLOSE* && $ACTIONS != *_NET_WM_ACTION_MINIMIZE* ]]; }
# question_stays NAME TITLE: the question TITLE that is up offers no minimise; a click on the board
# leaves the keyboard with it, and Escape typed there answers it.
question_stays() {
    local question
    question=$(e2e_wait_dialog "$2") || e2e_die "the $1 question never opened"
    e2e_shot "$1-question" >/dev/null
    ACTIONS=$(xprop -id "$question" _NET_WM_ALLOWED_ACTIONS)
    e2e_check "metacity offers no minimise on the $1 question (${ACTIONS#*= })" closes_only
    e2e_click "${FELT_AT[@]}"
    has_keys() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$question" ]]; }
    e2e_wait_for 5 has_keys
    e2e_check "a click on the board leaves the keyboard with the $1 question" has_keys
    xdotool key --clearmodifiers Escape
    e2e_wait_for 5 e2e_dialog_gone "$question"
    e2e_check "Escape answers the $1 question there" e2e_dialog_gone "$question"
}

e2e_click "${RESET_AT[@]}"
question_stays reset "$RESET_TITLE"
game_roll rolled
# Box 12 takes only a zero but by five of a kind, so a click on it always asks.
game_click_box 12
question_stays zero "$SCORE_ZERO_TITLE"
e2e_check "No leaves box 12 open" e2e_check "and the game goes on" e2e_app_running

e2e_finish
