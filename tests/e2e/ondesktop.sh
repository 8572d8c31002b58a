# The game on a desktop's own compositor, played through the compositor's own means of input and
# screenshots: the checks gnome.sh and kde.sh share. Sourced once the compositor runs, with
#   COMPOSITOR      its name, for the messages
#   REMOTE_CLIENT   the command of its client (mutterremote.py, kwinremote.py, swayremote.py), which takes one
#                   command a line: move X Y, press, release, key NAME, keydown NAME, keyup NAME,
#                   shot FILE; and answers "ok"
#   STILL_SHOTS     1 when the client's shot waits for the screen to be still, 0 when it is a
#                   picture of that moment
#   QUESTION_MINIMISE  1 when the compositor's title bar over a question offers minimise, as the
#                   button left of its close button; 0 when it draws none
#   BOARD_MINIMISES 1 when the board's minimise label takes it off the screen and Alt+Tab brings it
#                   back; 0 on a compositor without minimising, where the label leaves all as it was
#   SCREEN_W, SCREEN_H
# and, where the compositor can tell more than its screenshots, compositor_checks_board: checks of
# the board last seen (BOARD_X, BOARD_Y) against what the compositor says of its window; and
# compositor_checks_question TITLE: checks of the question up, named TITLE.
# Ends the test.

# The pointer rests here between actions: off the board.
REST_X=$((SCREEN_W - 1)) REST_Y=$((SCREEN_H - 1))

# until_true SECONDS CMD...: CMD until it succeeds, for SECONDS by the clock (a screenshot here takes a
# good part of a second, so counting tries would wait far longer than meant).
until_true() {
    local end=$((SECONDS + $1))
    shift
    while ((SECONDS < end)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    "$@" >/dev/null 2>&1
}

# --- input and screenshots ---------------------------------------------------------------------------
# One client for the whole run, started before the game, as a mouse and a keyboard are there before
# a program.
coproc REMOTE { exec "${REMOTE_CLIENT[@]}" 2>"$E2E_TMP/remote.log"; }
E2E_PIDS+=("$REMOTE_PID")
remote() {
    local answer
    echo "$*" >&"${REMOTE[1]}" || e2e_die "the client of $COMPOSITOR is gone: $(cat "$E2E_TMP/remote.log")"
    { read -r -t 20 answer <&"${REMOTE[0]}" && [[ $answer == ok ]]; } ||
        e2e_die "$COMPOSITOR did not take '$*': $(cat "$E2E_TMP/remote.log")"
}
remote move "$REST_X" "$REST_Y"

# picture NAME: one screenshot as ART/NN-NAME.png; prints the path.
picture() {
    local seq file
    seq=$(($(cat "$E2E_TMP/shot-seq" 2>/dev/null || echo 0) + 1))
    echo "$seq" >"$E2E_TMP/shot-seq"
    file=$E2E_ART/$(printf '%02d' "$seq")-$1.png
    remote shot "$file"
    echo "$file"
}
# screenshot NAME: a screenshot of a screen that is still.
screenshot() {
    if [[ $STILL_SHOTS == 1 ]]; then
        picture "$1"
    else
        settled picture "$1"
    fi
}
# board_seen NAME: a shot, and where the board is on it in BOARD_X, BOARD_Y; fails where it is not.
board_seen() {
    SHOT=$(screenshot "$1")
    read -r BOARD_X BOARD_Y < <(cutout locate "$SHOT" "$SKIN/board.png" 2>/dev/null)
}
board_gone() { SHOT=$(screenshot "$1") && board_absent "$SHOT"; }
# click X Y: move to a spot of the board last seen and click it, as a hand does.
click() {
    local ax=$((BOARD_X + $1)) ay=$((BOARD_Y + $2))
    remote move "$((ax + 1))" "$((ay + 1))"
    remote move "$ax" "$ay"
    sleep 0.15
    remote press
    sleep 0.05
    remote release
}
# rest: the pointer over the felt, which puts out a lit button, then off the board.
rest() {
    local fx fy
    read -r fx fy <<<"${FELT_AT[*]}"
    remote move "$((BOARD_X + fx))" "$((BOARD_Y + fy))"
    sleep 0.1
    remote move "$REST_X" "$REST_Y"
}
dice_seen() { board_seen "$1" && "$E2E_PYTHON" "$E2E_HERE/shot.py" dice "$SHOT" "$BOARD_X" "$BOARD_Y"; }

# --- the board on the desktop ------------------------------------------------------------------------
desktop_drawn() { desktop=$(screenshot desktop) && cutout drawn "$desktop"; }
until_true 10 desktop_drawn || e2e_die "$COMPOSITOR never drew the desktop"

QT_QPA_PLATFORM=wayland e2e_launch "$BIN"
board_up() { e2e_app_running && board_seen start; }
until_true 20 board_up || e2e_die "the board never appeared on $COMPOSITOR: $(e2e_app_log)"
e2e_log "the board at $BOARD_X,$BOARD_Y"
start=$SHOT
judge_cut "$COMPOSITOR" exact "$start" "$desktop" "$BOARD_X" "$BOARD_Y"
compositor_checks() { if declare -F compositor_checks_board >/dev/null; then compositor_checks_board; fi; }
compositor_checks_the_question() {
    if declare -F compositor_checks_question >/dev/null; then compositor_checks_question "$@"; fi
}
compositor_checks
e2e_check "the dice lie in their start row" dice_in_start_row "$("$E2E_PYTHON" "$E2E_HERE/shot.py" dice "$start" "$BOARD_X" "$BOARD_Y")" 6

# --- Roll by click and by R --------------------------------------------------------------------------
click "${ROLL_AT[@]}"
rest
rolled() { dice=$(dice_seen roll) && ! dice_in_start_row "$dice" 2>/dev/null; }
until_true 5 rolled
e2e_check "a click on Roll rolls the dice onto the table" dice_on_table "$dice"
first=$dice
remote key r
rolled_again() { dice=$(dice_seen roll-by-key) && [[ $dice != "$first" ]]; }
until_true 5 rolled_again
e2e_check "R rolls them again" dice_on_table "$dice"

# --- a drag on the felt moves the board by the pointer's movement ------------------------------------
x0=$BOARD_X y0=$BOARD_Y
read -r fx fy <<<"${FELT_AT[*]}"
ax=$((x0 + fx)) ay=$((y0 + fy))
remote move "$ax" "$ay"
sleep 0.15
remote press
sleep 0.1
for s in 1 2 3 4 5 6 7 8; do
    remote move "$((ax - 90 * s / 8))" "$((ay - 50 * s / 8))"
    sleep 0.03
done
remote release
remote move "$REST_X" "$REST_Y"
moved() { board_seen drag && [[ "$BOARD_X $BOARD_Y" != "$x0 $y0" ]]; }
until_true 5 moved
e2e_check "a drag by (-90, -50) moves the board from $x0,$y0 by as much (to $BOARD_X,$BOARD_Y)" \
    test "$BOARD_X $BOARD_Y" = "$((x0 - 90)) $((y0 - 50))"
x1=$BOARD_X y1=$BOARD_Y
remote move "$((REST_X - 10))" "$((REST_Y - 10))"
rest
sleep 0.3
board_seen after-drag
e2e_check "the board stays put once the button is up (at $BOARD_X,$BOARD_Y)" test "$BOARD_X $BOARD_Y" = "$x1 $y1"

if [[ $BOARD_MINIMISES == 1 ]]; then
    # --- the minimise label minimises; Alt+Tab, the compositor's own window switch, brings it back -----
    click "${MINIMISE_AT[@]}"
    remote move "$REST_X" "$REST_Y"
    until_true 5 board_gone minimised
    e2e_check "the minimise label takes the board off the screen" board_absent "$SHOT"
    e2e_check "and the game goes on" e2e_app_running
    remote keydown alt
    remote key Tab
    remote keyup alt
    board_back() { board_seen restored; }
    until_true 5 board_back
    e2e_check "Alt+Tab brings the board back where it was (at ${BOARD_X:-nowhere},${BOARD_Y:-})" \
        test "$BOARD_X $BOARD_Y" = "$x1 $y1"
else
    # --- without minimising, the minimise label does nothing ---------------------------------------
    before=$(settled picture before-minimise)
    click "${MINIMISE_AT[@]}"
    rest
    sleep 0.5
    after=$(settled picture after-minimise)
    board_seen after-minimise
    e2e_check "the minimise label leaves the board where it was (at ${BOARD_X:-nowhere},${BOARD_Y:-})" \
        test "$BOARD_X $BOARD_Y" = "$x1 $y1"
    e2e_check "and the screen as it was" cutout same "$after" "$before"
    compositor_checks
fi

# --- a question opens over the board and takes Yes and No --------------------------------------------
# question_over_board NAME: a question is up, centred across the board to a pixel or two, and wholly
# over it. Only across: mutter puts a dialog a third of the way down its parent, and KWin centres
# the question with its title bar, which is not the question's grey.
question_over_board() {
    board_seen "$1" || return 1
    read -r qx qy qw qh < <(cutout question "$SHOT" 2>/dev/null) || return 1
    QUESTION_AT="the question at $qx,$qy ${qw}x$qh, the board at $BOARD_X,$BOARD_Y"
    local dx=$((2 * qx + qw - 2 * BOARD_X - GAME_W))
    ((dx >= -4 && dx <= 4 && qx > BOARD_X && qy > BOARD_Y &&
        qx + qw < BOARD_X + GAME_W && qy + qh < BOARD_Y + GAME_H))
}
question_gone() { board_seen "$1" && ! cutout question "$SHOT" >/dev/null 2>&1; }
QUESTION_AT="no question"
click "${QUIT_AT[@]}"
rest
until_true 5 question_over_board quit-question
e2e_check "the Quit question opens over the board ($QUESTION_AT)" question_over_board quit-question
compositor_checks_the_question "$QUIT_TITLE"
remote key Escape
until_true 5 question_gone after-no
e2e_check "No (Escape) closes the question" question_gone after-no
e2e_check "and the game goes on" e2e_app_running
# --- a question is never lost: neither its frame's buttons nor a click on the board it blocks ------
# leave that board waiting for an answer to a question the player cannot see or reach.
# question_or_all_gone NAME: the question over the board, or the board gone with it.
question_or_all_gone() { question_over_board "$1" || board_gone "$1"; }
# box_as_drawn ROW: the digits of score box ROW on the board last seen are the board's own (empty).
box_as_drawn() {
    local -a digits
    read -r -a digits <<<"$(score_digits_box "$1")"
    (($("$E2E_PYTHON" "$E2E_HERE/shot.py" against "$SHOT" "$BOARD_X" "$BOARD_Y" "$SKIN/board.png" \
        "${digits[@]}") == 0))
}
# question_survives NAME: the question that is up is pressed on its minimise button, where its title
# bar has one, and its board is clicked; each time it must come back to the front with the keyboard
# on it, and Escape then answers it No.
question_survives() {
    local glyph mx my fx fy
    if [[ $QUESTION_MINIMISE == 1 ]]; then
        # The title bar's glyphs left to right: the title's letters, minimise, close.
        glyph=$(cutout titlebuttons "$SHOT" | tail -n 2 | head -n 1)
        read -r mx my <<<"$glyph"
        e2e_check "the $1 question's title bar shows its minimise button (at ${mx:-nowhere},${my:-})" \
            test -n "$glyph"
        remote move "$((mx + 1))" "$((my + 1))"
        remote move "$mx" "$my"
        sleep 0.15
        remote press
        sleep 0.05
        remote release
        remote move "$REST_X" "$REST_Y"
        until_true 5 question_or_all_gone "$1-minimise"
        if board_gone "$1-minimised"; then
            remote keydown alt
            remote key Tab
            remote keyup alt
        fi
        QUESTION_AT="no question"
        until_true 5 question_over_board "$1-after-minimise"
        e2e_check "minimise on the $1 question leaves no board without its question ($QUESTION_AT)" \
            question_over_board "$1-after-minimise"
    fi
    read -r fx fy <<<"${FELT_AT[*]}"
    remote move "$((BOARD_X + fx))" "$((BOARD_Y + fy))"
    sleep 0.15
    remote press
    sleep 0.05
    remote release
    remote move "$REST_X" "$REST_Y"
    QUESTION_AT="no question"
    until_true 5 question_over_board "$1-board-clicked"
    e2e_check "a click on the board leaves the $1 question in front ($QUESTION_AT)" \
        question_over_board "$1-board-clicked"
    remote key Escape
    until_true 5 question_gone "$1-answered"
    e2e_check "Escape still answers the $1 question: No" question_gone "$1-answered"
    e2e_check "and the game goes on" e2e_app_running
}
click "${QUIT_AT[@]}"
rest
until_true 5 question_over_board quit-again
question_survives quit
# The board answers again: R rolls the last roll of the turn.
before=$(dice_seen before-third-roll)
remote key r
rolled_third() { dice=$(dice_seen third-roll) && [[ $dice != "$before" ]]; }
until_true 5 rolled_third
e2e_check "after No the board answers again: R rolls" rolled_third
# Box 12 of the card takes only a zero but by five of a kind: a click on it asks first, while the 0 it
# would get stands in it.
read -r -a box12 <<<"$(score_box_at 12)"
click "${box12[@]}"
rest
until_true 5 question_over_board zero-question
e2e_check "the zero question opens over the board ($QUESTION_AT)" question_over_board zero-question
box_written() { ! box_as_drawn "$1"; }
e2e_check "with its 0 pending in the box" box_written 12
question_survives zero
e2e_check "No takes the 0 out of the box again" box_as_drawn 12
before=$(dice_seen before-hold)
remote key 1
held() { dice=$(dice_seen held) && [[ $dice != "$before" ]]; }
until_true 5 held
e2e_check "and the board answers again: 1 holds the first die" held

remote keydown ctrl
remote key q
remote keyup ctrl
QUESTION_AT="no question"
until_true 5 question_over_board ctrl-q-question
e2e_check "the Ctrl+Q question opens over the board too ($QUESTION_AT)" question_over_board ctrl-q-question
compositor_checks_the_question "$QUIT_TITLE"
remote key Return
e2e_wait_exit 5 || e2e_die "Yes to Quit did not end the game"
e2e_check "Yes (Return) ends the game with 0 (got $E2E_APP_RC)" test "$E2E_APP_RC" -eq 0
# The compositor may still show the last picture of the ended game for a moment; the next game is
# looked for only once the screen shows no board, so that the old one is never taken for it.
until_true 10 board_gone ended || e2e_die "$COMPOSITOR still shows the board of the ended game"

# --- a game of two players ----------------------------------------------------------------------------
# Where the test asks for it (PLAYERS_GAME=1): a person against a fast computer. The green plate on
# the band goes to the computer with the person's entry and comes back once the computer has played
# its turn, which leaves its entry on its card (the board shows the person's again).
if [[ ${PLAYERS_GAME:-0} == 1 ]]; then
    mkdir -p "$E2E_TMP/players-config/quibbix"
    printf '[General]\ncomputerSpeed=fast\n' >"$E2E_TMP/players-config/quibbix/quibbix.ini"
    XDG_CONFIG_HOME=$E2E_TMP/players-config QT_QPA_PLATFORM=wayland \
        e2e_launch "$BIN" --players "Ann,computer:strong"
    until_true 20 board_up || e2e_die "the board of two players never appeared: $(e2e_app_log)"
    # plate_on X0 X1: the band's green plate lies between X0 and X1 on the board last seen.
    plate_on() {
        (($("$E2E_PYTHON" "$E2E_HERE/shot.py" count "$SHOT" "$BOARD_X" "$BOARD_Y" "$1" 8 "$2" 28 '#007000') > 500))
    }
    ann_to_play() { board_seen players && plate_on 132 249; }
    computer_to_play() { board_seen players && plate_on 254 371; }
    e2e_check "Ann is to play: the plate under her name" ann_to_play
    cp "$SHOT" "$E2E_ART/players-start.png"
    click "${ROLL_AT[@]}"
    rest
    until_true 5 rolled
    read -r cx cy < <(score_box_at 11)
    click "$cx" "$cy"
    rest
    e2e_check "her entry gives the computer the turn" until_true 5 computer_to_play
    e2e_check "which it plays, and gives back" until_true 30 ann_to_play
    cp "$SHOT" "$E2E_ART/players-back.png"
    e2e_check "Ann's card on the board holds her chance again" box_written 11
    click "${CLOSE_AT[@]}"
    e2e_wait_exit 5 || e2e_die "the close label did not end the game of two players"
    until_true 10 board_gone players-ended || e2e_die "$COMPOSITOR still shows the board of two players"
fi

# --- the close label ---------------------------------------------------------------------------------
QT_QPA_PLATFORM=wayland e2e_launch "$BIN"
until_true 20 board_up || e2e_die "the board never appeared again: $(e2e_app_log)"
click "${CLOSE_AT[@]}"
e2e_wait_exit 5 || e2e_die "the close label did not end the game"
e2e_check "the close label ends the game with 0 (got $E2E_APP_RC)" test "$E2E_APP_RC" -eq 0

e2e_finish
