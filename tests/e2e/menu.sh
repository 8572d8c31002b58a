# The board's menu on a real X server: opened by a right-click on the felt, the Menu key and
# Shift+F10 (found on the screen and in the screenshot), each entry reached by its letter (How to
# play, About, New game and Quit with their questions), and Ctrl+Z and the menu's Undo bringing
# back the board exactly as it was before a click on a box. How to play opens beside the board, on a
# screen of the most common size, which leaves less room on either side than its usual width.
# Usage: bash menu.sh PATH/TO/quibbix

source "$(dirname "$0")/game.sh"
BIN=${1:?usage: menu.sh PATH/TO/quibbix}

e2e_init menu
e2e_start_x 1920x1080
e2e_start_wm
e2e_start_sound
game_launch "$BIN"

activate_board() { xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || xdotool windowfocus --sync "$E2E_WID"; }

# menu_check HOW: the menu opened by HOW shows on the screen, and the screenshot shows it there.
menu_check() {
    local how=$1 x y w h shot
    e2e_check "$how opens the menu" e2e_wait_for 5 game_menu_shown
    read -r x y w h < <(game_menu_on_screen || echo 0 0 0 0)
    e2e_check "$how: the menu is of a menu's size (${w}x$h)" test "$w" -gt 80 -a "$h" -gt 100
    shot=$(e2e_shot "menu-${how// /-}")
    # Painted: the menu's pixels differ from the board's where it stands.
    read -r wx wy _ < <(e2e_geometry)
    e2e_check "$how: the menu is painted over the board" \
        test "$(e2e_img diff "$shot" "$before_menu" $((x - wx)) $((y - wy)) $((x - wx + w - 1)) $((y - wy + h - 1)))" -gt 500
    xdotool key --clearmodifiers Escape
    e2e_check "$how: Escape closes it" e2e_wait_for 5 game_menu_gone
}

before_menu=$(game_shot before-menu)
read -r wx wy _ < <(e2e_geometry)
e2e_move 600 450
xdotool click 3
e2e_settle
read -r mx my _ < <(game_menu_on_screen || echo 0 0)
e2e_check "a right-click opens the menu at the pointer (at $mx,$my)" \
    test "$mx" -eq $((wx + 600)) -a "$my" -eq $((wy + 450))
menu_check "a right-click on the felt"
e2e_move "${SCORE_AT[@]:22:2}"
xdotool click 3
e2e_settle
e2e_check "a right-click on a score box opens no menu" game_menu_gone

activate_board
xdotool key Menu
menu_check "the Menu key"
activate_board
xdotool key shift+F10
menu_check "Shift+F10"

# --- each entry by its letter ------------------------------------------------------------------------
# by_letter LETTER TITLE: the menu's entry with that letter opens the window titled TITLE; Escape
# closes it (No, for a question) and the game goes on.
by_letter() {
    local wid
    activate_board
    xdotool key Menu
    e2e_wait_for 5 game_menu_shown
    xdotool key "$1"
    wid=$(e2e_wait_dialog "$2" 10)
    e2e_check "the menu's '$1' opens '$2'" test -n "$wid"
    if [[ -n $wid ]]; then
        e2e_settle 0.3
        e2e_shot "entry-$1" >/dev/null
        e2e_answer "$wid" Escape
    fi
    e2e_check "after '$2' the game goes on" e2e_app_running
}
by_letter h 'How to play Quibbix'
by_letter a 'About Quibbix'
by_letter n "$RESET_TITLE"
by_letter q "$QUIT_TITLE"
activate_board
xdotool key F1
rules=$(e2e_wait_dialog 'How to play Quibbix' 10)
e2e_check "F1 opens how to play" test -n "$rules"
if [[ -n $rules ]]; then
    e2e_settle 0.3
    read -r wx wy ww wh < <(e2e_geometry)
    read -r rx ry rw rh < <(e2e_geometry "$rules")
    e2e_shot how-to-play-beside >/dev/null
    e2e_check "how to play stands beside the board, not over it (board ${ww}x$wh+$wx+$wy, how to play ${rw}x$rh+$rx+$ry)" \
        test $((rx >= wx + ww || rx + rw <= wx)) -eq 1
    e2e_answer "$rules" Escape
fi

# --- undo ----------------------------------------------------------------------------------------------
game_roll rolled
before=$(game_shot before-score)
game_click_box 11 # Chance, never a zero
scored=$(game_shot scored)
e2e_check "the click scored Chance" score_written "$scored" "$before" "${SCORE_DIGITS[*]:44:4}"
activate_board
xdotool key ctrl+z
undone=$(game_shot undone)
e2e_check "after Ctrl+Z the board is as before the click, pixel for pixel" \
    test "$(e2e_img diff "$undone" "$before" 0 0 $((GAME_W - 1)) $((GAME_H - 1)))" -eq 0
game_click_box 11
activate_board
xdotool key Menu
e2e_wait_for 5 game_menu_shown
xdotool key u
e2e_wait_for 5 game_menu_gone
undone=$(game_shot undone-by-menu)
e2e_check "the menu's Undo does the same" \
    test "$(e2e_img diff "$undone" "$before" 0 0 $((GAME_W - 1)) $((GAME_H - 1)))" -eq 0
xdotool key ctrl+z
again=$(game_shot nothing-to-undo)
e2e_check "a second Ctrl+Z changes nothing" \
    test "$(e2e_img diff "$again" "$before" 0 0 $((GAME_W - 1)) $((GAME_H - 1)))" -eq 0

e2e_finish
