# The game's board as the end-to-end tests see it, on top of harness.sh: where the controls are, how
# to tell where the dice lie, and the player's actions (roll, click a die, score, answer a question).
# All positions are window-relative pixels.
#
# shellcheck disable=SC2034  # the places and sizes set here are for the tests that source this file

source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# The board's places and sizes, generated from the program's own headers and pictures when the
# tests are built (tools/geometry): the window's size and cut, the controls (x0 y0 x1 y1 corners
# included, and the middle of each as *_AT), the dice, the start row, the holder, the score boxes,
# and the titles of the board's window and of the question boxes (GAME_TITLE, SCORE_ZERO_TITLE,
# RESET_TITLE, QUIT_TITLE).
# E2E_GEOMETRY names the folder (ctest sets it); by default it is the one of the build tree of the
# program the test was given.
export E2E_GEOMETRY=${E2E_GEOMETRY:-$(cd "$(dirname "${1:-.}")" && pwd)/tools/geometry}
[[ -r $E2E_GEOMETRY/geometry.sh ]] || {
    echo "no $E2E_GEOMETRY/geometry.sh: build the tests (target quibbix_test_geometry_files) or set E2E_GEOMETRY" >&2
    exit 1
}
# shellcheck source=/dev/null  # made at build time
source "$E2E_GEOMETRY/geometry.sh"

# What the window shows of the board, inside its cut: x0 y0 x1 y1.
SHOWN_BOX=("${GAME_SHAPE[2]}" "${GAME_SHAPE[3]}" $((GAME_SHAPE[2] + GAME_SHAPE[0] - 1)) $((GAME_SHAPE[3] + GAME_SHAPE[1] - 1)))
# The focus mark: a band of amber, found nowhere else on the board, between two dark edges.
FOCUS_GLOW=$(printf '#%02x%02x%02x' "${FOCUS_GLOW_RGB[@]}") FOCUS_EDGE=$(printf '#%02x%02x%02x' "${FOCUS_EDGE_RGB[@]}")

# Where a rolled die's top-left may lie, and where a die put back from the holder may lie: the
# shares of the board and the spans that table/DiceTable.cpp draws the spots from.
TABLE_X0=${TABLE_CORNER[0]} TABLE_X1=$((TABLE_CORNER[0] + GAME_W * 55 / 100))
TABLE_Y0=${TABLE_CORNER[1]} TABLE_Y1=$((TABLE_CORNER[1] + GAME_H * 68 / 100))
PUTBACK_X0=0 PUTBACK_X1=$((9000 / 15 - 1)) PUTBACK_Y0=0 PUTBACK_Y1=$((5500 / 15))
# The curved corners may shift what the picture analysis takes for a die's top-left corner a little.
SLACK=2

# Score box i: "x0 y0 x1 y1" of the part of the score column where its digits are written, inside the
# frame lines. The bonus and the total likewise, and the whole score column with the bonus and the
# total, empty on a fresh card.
score_digits_box() { echo "${SCORE_DIGITS[@]:$(($1 * 4)):4}"; }
BONUS_DIGITS_BOX=${BONUS_DIGITS[*]}
TOTAL_DIGITS_BOX=${TOTAL_DIGITS[*]}
CARD_COLUMN_BOX=${CARD_COLUMN[*]}

GAME_ROLLS=0

game_launch() {
    e2e_launch "$@"
    e2e_wait_window "$GAME_TITLE"
}

# game_shot NAME: screenshot with the pointer resting on the felt, so no button shows its red hover
# picture among the dice. Prints the path.
game_shot() {
    e2e_move "${FELT_AT[@]}"
    e2e_shot "$1"
}

# game_menu_on_screen: "X Y W H" of the popup the program shows (a window the window manager does not
# manage, mapped, larger than the 1x1 helper windows off the screen), if there is one.
game_menu_on_screen() {
    local wid info found
    for wid in $(xwininfo -root -children | awk '$1 ~ /^0x/ { print $1 }'); do
        info=$(xwininfo -id "$wid" 2>/dev/null) || continue
        if ! grep -q 'Map State: IsViewable' <<<"$info" || ! grep -q 'Override Redirect State: yes' <<<"$info"; then
            continue
        fi
        found=$(awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
            /Width:/ { w = $NF } /Height:/ { h = $NF } END { if (w >= 50 && h >= 50) print x, y, w, h }' <<<"$info")
        if [[ -n $found ]]; then
            echo "$found"
            return 0
        fi
    done
    return 1
}
game_menu_shown() { game_menu_on_screen >/dev/null; }
game_menu_gone() { ! game_menu_shown; }

# game_dice PNG: one line per die: "X Y PIPS RED".
game_dice() { e2e_img dice "$1"; }

near() { local d=$(($1 - $2)); ((d >= -SLACK && d <= SLACK)); }
within() { (($1 >= $2 - SLACK && $1 <= $3 + SLACK)); }

# dice_in_start_row DICE [PIPS]: exactly the five dice, each at its start spot (and showing PIPS).
dice_in_start_row() {
    local dice=$1 pips=${2:-} i=0 x y p
    [[ $(grep -c . <<<"$dice") -eq 5 ]] || { echo "  expected 5 dice, saw: $(tr '\n' ';' <<<"$dice")" >&2; return 1; }
    while read -r x y p _; do
        if ! near "$x" "${START_X[i]}" || ! near "$y" "$START_Y" || [[ -n $pips && $p -ne $pips ]]; then
            echo "  die $i at $x,$y with $p pips; expected ${START_X[i]},$START_Y${pips:+ with $pips pips}" >&2
            return 1
        fi
        i=$((i + 1))
    done < <(sort -n <<<"$dice")
}

# dice_on_table DICE: five whole dice, each within the table's range, showing a face, none overlapping.
dice_on_table() {
    local dice=$1 x y p ok=0
    local -a xs=() ys=()
    [[ $(grep -c . <<<"$dice") -eq 5 ]] || { echo "  expected 5 dice, saw: $(tr '\n' ';' <<<"$dice")" >&2; return 1; }
    while read -r x y p _; do
        if ! within "$x" "$TABLE_X0" "$TABLE_X1" || ! within "$y" "$TABLE_Y0" "$TABLE_Y1"; then
            echo "  die at $x,$y lies outside the table" >&2
            ok=1
        fi
        if ((p < 1 || p > 6)); then
            echo "  die at $x,$y shows $p pips" >&2
            ok=1
        fi
        xs+=("$x") ys+=("$y")
    done <<<"$dice"
    rects_apart "${xs[*]}" "${ys[*]}" || ok=1
    return $ok
}

# rects_apart "X..." "Y...": no two die-sized boxes at these corners overlap.
rects_apart() {
    local -a xs ys
    local i j
    read -r -a xs <<<"$1"
    read -r -a ys <<<"$2"
    for ((i = 0; i < ${#xs[@]}; i++)); do
        for ((j = i + 1; j < ${#xs[@]}; j++)); do
            if ((xs[i] < xs[j] + DIE_W - SLACK && xs[j] < xs[i] + DIE_W - SLACK &&
                ys[i] < ys[j] + DIE_H - SLACK && ys[j] < ys[i] + DIE_H - SLACK)); then
                echo "  dice at ${xs[i]},${ys[i]} and ${xs[j]},${ys[j]} overlap" >&2
                return 1
            fi
        done
    done
}

# game_roll NAME: click Roll and take a screenshot (path in GAME_SHOT). Five equal dice score
# themselves and go straight back to the start row, which would hide what the test is after; that
# chance (1 in 1296) is met by rolling again, as a player would.
game_roll() {
    local name=$1 dice
    for _ in 1 2 3; do
        e2e_click "${ROLL_AT[@]}"
        GAME_SHOT=$(game_shot "$name")
        GAME_ROLLS=$((GAME_ROLLS + 1))
        dice=$(game_dice "$GAME_SHOT")
        if dice_in_start_row "$dice" 2>/dev/null; then
            e2e_log "five of a kind came up (or the roll did nothing); rolling again"
            GAME_ROLLS=0
            continue
        fi
        return 0
    done
}

# game_click_die X Y: click the middle of the die seen at top-left X, Y.
game_click_die() { e2e_click "$(($1 + DIE_W / 2))" "$(($2 + DIE_H / 2))"; }

# game_click_box I: click score box I (0 is Ones, 12 Quibbix!!).
score_box_at() { echo "${SCORE_AT[@]:$(($1 * 2)):2}"; }
game_click_box() { e2e_click "${SCORE_AT[@]:$(($1 * 2)):2}"; }

# The actions the sound tests ask for a cue by (sound.sh, soundfaults.sh, cues.sh, installed.sh).
# game_point_at_roll [PAUSE]: onto the felt, then onto Roll, resting PAUSE seconds (0.2) after each:
# a hover over Roll from outside it, which plays the shake cue when a score has armed it.
game_point_at_roll() {
    e2e_move "${FELT_AT[@]}" "${1:-0.2}"
    e2e_move "${ROLL_AT[@]}" "${1:-0.2}"
}
game_click_roll() { e2e_click "${ROLL_AT[@]}"; }
# game_click_first_die NAME: click the first die seen on a screenshot taken now (named NAME): it
# goes to the holder when it lies on the felt after a roll.
game_click_first_die() {
    local x y _
    read -r x y _ <<<"$(game_dice "$(game_shot "$1")" | head -n 1)"
    game_click_die "$x" "$y"
}
# game_release_held_die: click the die in the holder's first slot.
game_release_held_die() { game_click_die "${HOLDER_X[0]}" "$HOLDER_Y"; }
# game_reset_yes: click Reset and answer its question Yes.
game_reset_yes() {
    e2e_click "${RESET_AT[@]}"
    game_question "$RESET_TITLE" Return
}

# box_changed PNG BASE "x0 y0 x1 y1": how many pixels differ from the baseline in that box.
box_changed() {
    local -a rect
    read -r -a rect <<<"$3"
    e2e_img diff "$1" "$2" "${rect[@]}"
}

# score_written PNG BASE BOX: the box shows digits it did not show on the fresh card.
score_written() { (($(box_changed "$1" "$2" "$3") > 15)); }
score_empty() { (($(box_changed "$1" "$2" "$3") == 0)); }

# game_question TITLE KEY: wait for the question box titled TITLE and answer it with KEY
# (Return for the default Yes, Escape for No).
game_question() {
    local wid
    wid=$(e2e_wait_dialog "$1" 10) || return 1
    e2e_shot "question-${1//!/}" >/dev/null
    e2e_answer "$wid" "$2"
}

# cursor_is_no_entry: the pointer shows the no-entry picture, of its size and with its hot spot.
cursor_is_no_entry() {
    [[ $("$E2E_PYTHON" "$E2E_HERE/cursor.py") == "${NO_ENTRY_SIZE[*]} ${NO_ENTRY_HOT_SPOT[*]}" ]]
}

# --- accessibility ------------------------------------------------------------------------------------
# A test that reads the game through AT-SPI runs under dbus-run-session, which e2e_init hides from
# the program. game_start_accessible BIN [ARGS...] starts an X server, a window manager and a sound server,
# brings that session bus back, starts the accessibility bus on it and launches the game there with
# its accessibility tree shown (with the arguments that follow BIN).
game_start_accessible() {
    e2e_start_x
    e2e_start_wm
    e2e_start_sound
    e2e_use_session_bus || e2e_die "no session bus: run this test under dbus-run-session"
    e2e_bg atspi /usr/libexec/at-spi-bus-launcher --launch-immediately
    e2e_wait_for 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress || e2e_die "the accessibility bus did not start: $(cat "$E2E_TMP/atspi.log")"
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 game_launch "$@"
}

# game_a11y COMMAND ARGS...: the game's accessibility tree (see atspi.py).
game_a11y() { "$E2E_PYTHON" "$E2E_HERE/atspi.py" "$@"; }

# game_a11y_name PREFIX: the one name that starts with PREFIX.
game_a11y_name() { game_a11y names "$1"; }

# game_a11y_roll CMD...: run CMD (a key or an action that rolls) until a roll leaves the dice on the
# table, so that Roll says "2 rolls left". Five equal dice score themselves and end the turn (Roll has
# three rolls again and the Quibbix!! box changes); that chance (1 in 1296) is met by rolling again.
# rolled_or_scored BEFORE: Roll says "2 rolls left", or the Quibbix!! box no longer says BEFORE.
rolled_or_scored() {
    [[ $(game_a11y_name Roll) == "Roll, 2 rolls left" || $(game_a11y_name "Quibbix!!,") != "$1" ]]
}
game_a11y_roll() {
    local before
    for _ in 1 2 3; do
        before=$(game_a11y_name "Quibbix!!,")
        "$@"
        e2e_wait_for 5 rolled_or_scored "$before"
        [[ $(game_a11y_name Roll) == "Roll, 2 rolls left" ]] && return 0
        e2e_log "five of a kind came up (or the roll did nothing); rolling again"
    done
    return 1
}

# GAME_CAPTIONS: the names of the card's fifteen places, top to bottom, as the game speaks them,
# from the game's own table (quibbix_card_picture --captions). A test that reads the card sets
# GAME_CARD_PICTURE and calls game_read_captions first.
GAME_CARD_PICTURE=${GAME_CARD_PICTURE:-}
GAME_CAPTIONS=()
game_read_captions() {
    [[ -x $GAME_CARD_PICTURE ]] || e2e_die "no card painter: pass quibbix_card_picture to the test"
    mapfile -t GAME_CAPTIONS < <("$GAME_CARD_PICTURE" --captions)
    ((${#GAME_CAPTIONS[@]} == 15)) || e2e_die "the card painter named ${#GAME_CAPTIONS[@]} places, not 15"
}

# game_card_a11y: the thirteen boxes, the bonus and the total as AT-SPI names them, one a line, top
# to bottom: the value, or "-" for an open box (whatever it offers) or an empty bonus or total.
game_card_a11y() {
    local tree caption value
    tree=$(game_a11y tree | cut -d'|' -f2)
    for caption in "${GAME_CAPTIONS[@]}"; do
        value=$(grep -m 1 -F -- "$caption, " <<<"$tree")
        value=${value#"$caption, "}
        case $value in open | "open, "* | none | "") echo - ;; *) echo "$value" ;; esac
    done
}

# game_first_open: the index of the first open box on the card as AT-SPI tells it (0 is Ones), or
# "none" when the card is full.
game_first_open() {
    local i=0 value
    while read -r value; do
        [[ $value == - ]] && { echo "$i"; return; }
        i=$((i + 1))
    done < <(game_card_a11y | head -n 13)
    echo none
}

# game_card_values: the same fifteen places as their value interfaces tell them: the number, or "-"
# where there is none (an open box, an empty bonus or total reads NaN).
game_card_values() {
    local values caption value
    values=$(game_a11y values)
    for caption in "${GAME_CAPTIONS[@]}"; do
        value=$(grep -m 1 -F -- "$caption, " <<<"$values" | cut -d'|' -f2)
        case $value in nan | "") echo - ;; *) echo "$value" ;; esac
    done
}

# game_recorded_card: the last game in the player's record ($XDG_DATA_HOME/quibbix/records.sqlite),
# read with Debian's sqlite3 as game_card_a11y prints a full card: the thirteen boxes, the bonus
# ("-" when not earned) and the total, one a line.
game_recorded_card() {
    sqlite3 -readonly -list -separator $'\n' "$XDG_DATA_HOME/quibbix/records.sqlite" \
        "SELECT ones, twos, threes, fours, fives, sixes, three_of_kind, four_of_kind, full_house,
                small_straight, large_straight, chance, five_of_a_kind,
                CASE WHEN bonus THEN '35' ELSE '-' END, total
         FROM game ORDER BY id DESC LIMIT 1"
}

# The score places on the screen, in the order of GAME_CAPTIONS: "x0 y0 x1 y1" of each one's digits.
game_card_places() {
    local i
    for ((i = 0; i < 13; i++)); do score_digits_box "$i"; done
    echo "$BONUS_DIGITS_BOX"
    echo "$TOTAL_DIGITS_BOX"
}

# card_on_screen CARD PNG: the screenshot shows exactly CARD (fifteen lines as game_card_a11y prints
# them): every place equals, pixel for pixel, the game's own painting of that card (quibbix_card_picture,
# run on the same X server, so with the same fonts). Different digits never paint alike, so this reads
# the numbers exactly; the painting is kept beside the screenshot. A third argument, a place's index,
# leaves that place out: the one the focus mark is drawn on.
card_on_screen() {
    local card=$1 png=$2 skip=${3:--1} ref i ok=0
    local -a said places wrong
    [[ -x $GAME_CARD_PICTURE ]] || e2e_die "no card painter: pass quibbix_card_picture to the test"
    mapfile -t said <<<"$card"
    ref=${png%.png}-painted.png
    "$GAME_CARD_PICTURE" "$ref" "${said[@]}" || return 1
    mapfile -t places < <(game_card_places | tr ' ' '\n')
    mapfile -t wrong < <(e2e_img against "$png" "$ref" "${places[@]}")
    for ((i = 0; i < 15; i++)); do
        if ((wrong[i] != 0 && i != skip)); then
            echo "  ${GAME_CAPTIONS[i]}: AT-SPI says '${said[i]}'; ${wrong[i]} pixels of the screen differ from the game's painting of it" >&2
            ok=1
        fi
    done
    return $ok
}
