# A game of one person against a computer opponent on a real X server, played to the end twice: by
# the mouse (started by --players) and by the keyboard (started from the players' window, Ctrl+P,
# which offers the last choice). The band of players and whose turn it is as AT-SPI tells them, the
# computer refusing the person's moves while it plays and hurried by a click, another player's card
# looked at by a click on their name and by C, the standings window read over AT-SPI, and both
# games read back from the record with sqlite3; the players and the speed read from and kept in
# Qt's settings. Runs under dbus-run-session.
# Usage: dbus-run-session -- bash players.sh PATH/TO/quibbix PATH/TO/quibbix_card_picture

source "$(dirname "$0")/game.sh"
BIN=${1:?usage: players.sh PATH/TO/quibbix PATH/TO/quibbix_card_picture}
GAME_CARD_PICTURE=${2:?usage: players.sh PATH/TO/quibbix PATH/TO/quibbix_card_picture}
game_read_captions

e2e_init players
export XDG_DATA_HOME=$E2E_TMP/data XDG_CONFIG_HOME=$E2E_TMP/config QUIBBIX_DICE_SEED=41
RECORD=$XDG_DATA_HOME/quibbix/records.sqlite
SETTINGS=$XDG_CONFIG_HOME/quibbix/quibbix.ini
STANDINGS_TITLE="Standings"
# The choice kept by an earlier game: the players' window offers it; the command line's players play
# at its speed.
mkdir -p "$(dirname "$SETTINGS")"
printf '[General]\nplayers=Bea,computer:beginner\ncomputerSpeed=fast\n' >"$SETTINGS"
game_start_accessible "$BIN" --players "Ann,computer:strong"
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || xdotool windowfocus --sync "$E2E_WID"

eventually() { e2e_wait_for 5 "$@"; }
press() {
    xdotool key --clearmodifiers "$@"
    e2e_settle
}
# tag PLAYER: the name AT-SPI gives player PLAYER's place on the band ("Ann, 12 points, to play").
tag() { game_a11y names "$1" | grep -m 1 ' point'; }
to_play() { [[ $(tag "$1") == *", to play" ]]; }
card_shown() { [[ $(tag "$1") == *", card shown" ]]; }
not() { ! "$@"; }
# entries N: the card on the board holds N entries.
entries() { (($(game_card_a11y | head -n 13 | grep -c -v -x -- -) == $1)); }
window_shown() { [[ -n $(e2e_find_window "$1") ]]; }
over() { window_shown "$STANDINGS_TITLE"; }
# person_or_over PERSON: the person's turn has come, or the game is over.
person_or_over() { to_play "$1" || over; }
total_of() { tag "$1" | sed -n 's/^[^,]*, \([0-9]*\) points\?.*/\1/p'; }

# answer_zero: a zero's question is answered Yes; waits until the person's turn has ended.
turn_ended() {
    local i wid
    for ((i = 0; i < 100; i++)); do
        if wid=$(e2e_find_window "$SCORE_ZERO_TITLE" | grep -vx "$E2E_WID" | head -n 1) && [[ -n $wid ]]; then
            e2e_answer "$wid" y
        fi
        ! to_play "$1" && return 0
        sleep 0.1
    done
    return 1
}

# --- the band of players -----------------------------------------------------------------------------
e2e_wait_for 10 to_play Ann || e2e_die "no band of players over AT-SPI: $(game_a11y tree | head -n 40)"
e2e_check "the band names Ann, to play" test "$(tag Ann)" = "Ann, 0 points, to play"
e2e_check "and the computer with its level" test "$(tag Computer)" = "Computer (strong), 0 points"
cp "$(game_shot start)" "$E2E_ART/two-players.png"

# --- a game by the mouse ---------------------------------------------------------------------------------
turn=0
looked=0
while ((turn < 20)); do
    e2e_wait_for 60 person_or_over Ann || e2e_die "Ann's turn did not come back (band: $(tag Computer))"
    over && break
    turn=$((turn + 1))
    e2e_click "${ROLL_AT[@]}"
    box=$(game_first_open)
    [[ $box == none ]] && break
    if [[ $(game_a11y_name Roll) == "Roll, 3 rolls left" ]]; then
        e2e_log "turn $turn: five of a kind scored itself"
        continue
    fi
    game_click_box "$box"
    turn_ended Ann || e2e_check "turn $turn: the entry in box $box passes the turn" false
    if ((turn == 2 && !looked)); then
        # The computer plays now: a click on Roll is no roll of Ann's, and hurries the computer.
        looked=1
        e2e_click "${ROLL_AT[@]}"
        e2e_wait_for 60 person_or_over Ann
        e2e_check "Ann's click at the computer's turn did not roll for her" \
            test "$(game_a11y_name Roll)" = "Roll, 3 rolls left"
        # Another player's card: by C, and by a click on their name on the band.
        press c
        e2e_check "C shows the next player's card, marked on the band" \
            eventually card_shown Computer
        e2e_check "the computer's card on the board holds its two entries" eventually entries 2
        cp "$(game_shot card-looked-at)" "$E2E_ART/card-looked-at.png"
        press c
        e2e_check "C again comes back to Ann's own card" eventually not card_shown Computer
        e2e_click 313 18
        e2e_check "a click on the computer's name shows its card" eventually card_shown Computer
        e2e_click 313 18
        e2e_check "a second click brings back Ann's" eventually not card_shown Computer
    fi
done
e2e_check "the game ended: the standings opened by themselves" e2e_wait_for 60 over
board=$(game_shot over)
cp "$board" "$E2E_ART/two-players-over.png"
ann=$(total_of Ann) computer=$(total_of Computer)
e2e_log "Ann $ann, the computer $computer"

# --- the standings, read over AT-SPI ---------------------------------------------------------------------
standings=$(game_a11y window "$STANDINGS_TITLE")
printf '%s\n' "$standings" >"$E2E_ART/standings.txt"
if ((ann > computer)); then first="Ann" second="Computer (strong)" winner="Ann wins with $ann points"
elif ((computer > ann)); then first="Computer (strong)" second="Ann" winner="Computer (strong) wins with $computer points"
else first="Ann" second="Computer (strong)" winner="Ann, Computer (strong) share first place with $ann points"
fi
e2e_check "the standings name the winner: $winner" grep -qF "label|$winner|" <<<"$standings"
# The table's cells in reading order: place, player, total, bonus, fives of a kind.
cells=$(grep '^table cell|' <<<"$standings" | cut -d'|' -f2 | paste -sd' ')
starts() { [[ $1 == "$2"* ]]; }
e2e_check "the winner's row comes first ($cells)" starts "$cells" "1 $first "
e2e_check "then the other's" grep -qF " $second " <<<"$cells"

# --- the record, read back with sqlite3 --------------------------------------------------------------------
recorded() {
    [[ $(sqlite3 -readonly "$RECORD" "SELECT count(*) FROM game" 2>/dev/null) == 2 ]]
}
e2e_check "both players' games are in the record" eventually recorded
rows=$(sqlite3 -readonly -separator ' ' "$RECORD" \
    "SELECT coalesce(name, ''), coalesce(computer, '-'), total, place, players FROM game ORDER BY id")
printf '%s\n' "$rows" >"$E2E_ART/record.txt"
ann_place=1 computer_place=1
((ann < computer)) && ann_place=2
((computer < ann)) && computer_place=2
e2e_check "Ann's game: her name, total, place and two players" \
    test "$(sed -n 1p <<<"$rows")" = "Ann - $ann $ann_place 2"
e2e_check "the computer's: its level, total and place" \
    test "$(sed -n 2p <<<"$rows")" = " strong $computer $computer_place 2"
e2e_check "both of one game" test "$(sqlite3 -readonly "$RECORD" "SELECT count(DISTINCT match_id) FROM game")" = 1

# --- a game by the keyboard, from the players' window --------------------------------------------------------
xdotool key --clearmodifiers Escape  # the standings window
e2e_settle 0.3
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null
press ctrl+p
e2e_check "Ctrl+P opens the players' window" e2e_wait_for 10 window_shown "New game with players"
players=$(game_a11y window "New game with players")
printf '%s\n' "$players" >"$E2E_ART/players-window.txt"
e2e_check "it offers the kept choice: Bea" grep -q "^text|Name of player 1|.*|Bea$" <<<"$players"
# A combo box is named by what it shows.
e2e_check "and a beginner" test "$(grep '^combo box|' <<<"$players" | sed -n 2p)" = "combo box|Computer, beginner||"
e2e_check "at the speed kept" test "$(grep '^combo box|' <<<"$players" | sed -n 7p)" = "combo box|Fast||"
e2e_settle 0.3
xdotool key --clearmodifiers Return
e2e_check "Enter starts the game: Bea to play" e2e_wait_for 10 to_play Bea
e2e_check "against the beginner" test "$(tag Computer)" = "Computer (beginner), 0 points"
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null
focus=-1 # the board holds the focus: the first Tab goes to Roll (0); dice 1..5, boxes 6..18
turn=0
while ((turn < 20)); do
    e2e_wait_for 60 person_or_over Bea || e2e_die "Bea's turn did not come back (band: $(tag Computer))"
    over && break
    turn=$((turn + 1))
    press r
    box=$(game_first_open)
    [[ $box == none ]] && break
    [[ $(game_a11y_name Roll) == "Roll, 3 rolls left" ]] && continue
    target=$((6 + box))
    for ((n = (target - focus + 21) % 21; n > 0; n--)); do xdotool key Tab; done
    e2e_settle
    focus=$target
    press Return
    turn_ended Bea || e2e_check "turn $turn: Enter on box $box passes the turn" false
done
e2e_check "the keyboard game ended with its standings" e2e_wait_for 60 over
bea=$(total_of Bea)
kept() { [[ $(sqlite3 -readonly "$RECORD" "SELECT count(*) FROM game" 2>/dev/null) == 4 ]]; }
e2e_check "the second game is in the record too" eventually kept
e2e_check "with Bea's total" test "$(sqlite3 -readonly "$RECORD" "SELECT total FROM game WHERE name = 'Bea'")" = "$bea"
e2e_check "the settings keep the choice" grep -Eqx 'players="?Bea,computer:beginner"?' "$SETTINGS"

xdotool key --clearmodifiers Escape
e2e_settle 0.3
xdotool windowactivate --sync "$E2E_WID" 2>/dev/null
press ctrl+q
game_question "$QUIT_TITLE" Return
e2e_check "the game ends with 0" e2e_wait_exit 5
e2e_finish
