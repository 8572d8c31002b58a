# The game on sway (wlroots), natively on Wayland: the desktop tests' scenario (ondesktop.sh) with
# sway's own input, a pointer through its virtual-pointer protocol and keys through its
# virtual-keyboard protocol (swayremote.py, with wtype), and screenshots by grim; besides the
# screenshots, sway's IPC (swaymsg) shows where each window stands and which has the focus.
# Headless, on a patterned desktop. sway refuses to run as root; a root test runs it as nobody.
# Usage: bash sway.sh PATH/TO/quibbix

source "$(dirname "$0")/game.sh"
BIN=${1:?usage: sway.sh PATH/TO/quibbix}
source "$E2E_HERE/cutcheck.sh"

e2e_init sway

SCREEN_W=1024 SCREEN_H=768

# --- sway ------------------------------------------------------------------------------------------
SWAY_DIR=$E2E_TMP/sway
mkdir -m 700 "$SWAY_DIR"
as_sway=()
if [[ $(id -u) -eq 0 ]]; then
    chmod 711 "$E2E_TMP"
    as_sway=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
stripes "$SWAY_DIR/tile.png"
cat >"$SWAY_DIR/config" <<EOF
output * resolution ${SCREEN_W}x$SCREEN_H position 0 0 bg $SWAY_DIR/tile.png tile
EOF
[[ ${#as_sway[@]} -gt 0 ]] && chown -R nobody:nogroup "$SWAY_DIR"

sway_up() { compgen -G "$SWAY_DIR/sway-ipc.*.sock" >/dev/null && compgen -G "$SWAY_DIR/wayland-*.lock" >/dev/null; }
e2e_bg sway env XDG_RUNTIME_DIR="$SWAY_DIR" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman "${as_sway[@]}" sway --config "$SWAY_DIR/config"
e2e_wait_for 20 sway_up || e2e_die "sway did not start: $(cat "$E2E_TMP/sway.log")"
SWAYSOCK=$(compgen -G "$SWAY_DIR/sway-ipc.*.sock" | head -n 1)
lock=$(compgen -G "$SWAY_DIR/wayland-*.lock" | head -n 1)
# The game, grim and wtype reach sway by the socket's full path; the game is told it runs on sway
# as sway tells the programs it starts.
export SWAYSOCK WAYLAND_DISPLAY=${lock%.lock}
e2e_log "sway on $WAYLAND_DISPLAY"

# sway_windows: one line per window: "X Y W H FOCUSED TITLE", FOCUSED 1 or 0, sway's title bar
# included.
sway_windows() {
    swaymsg -t get_tree -r | "$E2E_PYTHON" -c '
import json, sys
def walk(node):
    if node.get("pid") and node.get("type") in ("con", "floating_con"):
        # The window with the title bar sway draws above it, if any.
        r, d = node["rect"], node["deco_rect"]
        x0, y0, x1, y1 = r["x"], r["y"], r["x"] + r["width"], r["y"] + r["height"]
        if d["height"] > 0:
            x0, y0 = min(x0, d["x"]), min(y0, d["y"])
            x1, y1 = max(x1, d["x"] + d["width"]), max(y1, d["y"] + d["height"])
        print(x0, y0, x1 - x0, y1 - y0, int(node["focused"]), node["name"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
# sway_rect TITLE: "X Y W H" of the window named exactly TITLE; fails when there is none.
sway_rect() {
    local x y w h focused title
    while read -r x y w h focused title; do
        [[ $title == "$1" ]] && { echo "$x $y $w $h"; return 0; }
    done < <(sway_windows)
    return 1
}
sway_focused() {
    local x y w h focused title
    while read -r x y w h focused title; do
        [[ $title == "$1" && $focused == 1 ]] && return 0
    done < <(sway_windows)
    return 1
}

# --- input ---------------------------------------------------------------------------------------
# A keyboard for the whole run, made before the game starts, as a keyboard is there before a
# program: without one, the seat has none until wtype makes its own, and the program's keyboard
# comes too late for that first key press. (The pointer is swayremote.py's, made before the game
# too.)
e2e_bg keyboard wtype -s 86400000
has_keyboard() { swaymsg -t get_inputs -r | grep -q '"type": "keyboard"'; }
e2e_wait_for 5 has_keyboard || e2e_die "wtype's keyboard never reached sway: $(cat "$E2E_TMP/keyboard.log")"

# --- the desktop tests' scenario ---------------------------------------------------------------------
# What sway's IPC shows beside the screenshots: the board's window as big as the board, the board
# drawn where sway has its window, and the focus on it.
compositor_checks_board() {
    local x y w h
    read -r x y w h < <(sway_rect "$GAME_TITLE") || e2e_die "sway has no window for the board"
    e2e_check "sway's window of the board is $GAME_W x $GAME_H (got $w x $h)" \
        test "$w x $h" = "$GAME_W x $GAME_H"
    e2e_check "the board is drawn where sway has its window ($x,$y; seen at $BOARD_X,$BOARD_Y)" \
        test "$x $y" = "$BOARD_X $BOARD_Y"
    e2e_check "the board has the focus" sway_focused "$GAME_TITLE"
}
# The question is centred over the board, both ways, and has the focus.
compositor_checks_question() {
    local bx by bw bh qx qy qw qh
    read -r bx by bw bh < <(sway_rect "$GAME_TITLE") || e2e_die "sway has no window for the board"
    read -r qx qy qw qh < <(sway_rect "$1") || e2e_die "sway has no window for the question $1"
    local dx=$((2 * qx + qw - 2 * bx - bw)) dy=$((2 * qy + qh - 2 * by - bh))
    e2e_check "sway centres the question on the board (at $qx,$qy ${qw}x$qh, the board at $bx,$by)" \
        test "$dx" -ge -2 -a "$dx" -le 2 -a "$dy" -ge -2 -a "$dy" -le 2
    e2e_wait_for 5 sway_focused "$1"
    e2e_check "the question has the focus" sway_focused "$1"
}
COMPOSITOR=sway
REMOTE_CLIENT=("$E2E_PYTHON" "$E2E_HERE/swayremote.py" "$SCREEN_W" "$SCREEN_H")
QUESTION_MINIMISE=0 # sway draws no title bar buttons
BOARD_MINIMISES=0   # sway has no minimising: the board's label does nothing there
STILL_SHOTS=0
PLAYERS_GAME=1 # the one Wayland compositor a game of several players is played on here
source "$E2E_HERE/ondesktop.sh"
