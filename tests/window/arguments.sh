# The command line: --help and --version in the usual form, without a display; Qt's own options
# still accepted; anything else refused with one line and exit code 2; no display to open, one line
# and exit code 1.
# Usage: bash arguments.sh PATH/TO/quibbix VERSION
set -u
bin=${1:?usage: arguments.sh PATH/TO/quibbix VERSION}
version=${2:?usage: arguments.sh PATH/TO/quibbix VERSION}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
# A runtime folder of its own, as every desktop session has: without one Qt says so on standard
# error, which the program passes on.
mkdir -m 700 "$tmp/run"

# expect WHAT RC STDOUT-PATTERN STDERR-PATTERN ARGS...: run without any display, in the locale the
# assignments in `locale` make (none: C); each pattern is an extended regular expression that the
# whole output, less its last newline, must match (an empty one: no output at all).
locale=()
expect() {
    local what=$1 rc=$2 out=$3 err=$4 got
    shift 4
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG \
        "${locale[@]}" XDG_RUNTIME_DIR="$tmp/run" "$bin" "$@" >"$tmp/out" 2>"$tmp/err"
    got=$?
    if [[ $got -ne $rc || ! $(<"$tmp/out") =~ ^${out}$ || ! $(<"$tmp/err") =~ ^${err}$ ]]; then
        echo "FAIL - $what: exit $got, expected $rc"
        sed 's/^/  out: /' "$tmp/out"
        sed 's/^/  err: /' "$tmp/err"
        failed=1
    else
        echo "ok   - $what"
    fi
}

nl=$'\n'
help="Usage: [^$nl]*quibbix \[options\]$nl.*$nl  -h, --help +[^$nl]+$nl.*$nl  -v, --version +[^$nl]+$nl  --players <LIST> +Play a game of these players.*beginner\|casual\|strong\|perfect\."
refused="quibbix: [^$nl]+ \(see quibbix --help\)"
expect "--help" 0 "$help" "" --help
expect "-h" 0 "$help" "" -h
expect "--version" 0 "quibbix $version" "" --version
expect "-v" 0 "quibbix $version" "" -v
expect "a Qt option with --version" 0 "quibbix $version" "" -platform offscreen --version
expect "an unknown option" 2 "" "quibbix: Unknown option 'bogus'\. \(see quibbix --help\)" \
    -platform offscreen --bogus
expect "an unknown short option" 2 "" "$refused" -platform offscreen -x
expect "a stray argument" 2 "" "quibbix: unexpected argument 'extra' \(see quibbix --help\)" \
    -platform offscreen extra
# A list of players that cannot be played: one line, before any window.
while IFS='|' read -r what list said; do
    expect "--players with $what" 2 "" "quibbix: --players: $said \(see quibbix --help\)" \
        -platform offscreen --players "$list"
done <<'LISTS'
no player|| *|no player is given
an empty name|Ann,,Ben|a player has no name
seven players|a,b,c,d,e,f,g|at most 6 players play one game
two people of one name|Ann,ann|two players are named 'ann'
an unknown level|Ann,computer:godlike|'godlike' is not a computer level \(beginner\|casual\|strong\|perfect\)
LISTS
expect "--players without its list" 2 "" "quibbix: Missing value after '--players'\. \(see quibbix --help\)" \
    -platform offscreen --players

# In the player's language, as the locale names it: LANGUAGE first, then LC_ALL, LC_MESSAGES and
# LANG. Qt's own lines of --help come from the game's catalogue first, then from Qt's. A locale
# with no catalogue of the game's stays English.
while IFS='|' read -r assignments stray; do
    read -r -a locale <<<"$assignments"
    expect "a stray argument with $assignments" 2 "" "$stray" -platform offscreen extra
done <<'EOF'
LANGUAGE=de|quibbix: unerwartetes Argument „extra“ \(siehe quibbix --help\)
LANG=de_AT.UTF-8|quibbix: unerwartetes Argument „extra“ \(siehe quibbix --help\)
LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8|quibbix : argument inattendu « extra » \(voir quibbix --help\)
LC_MESSAGES=es_ES.UTF-8|quibbix: argumento inesperado «extra» \(véase quibbix --help\)
LANG=it_IT.UTF-8|quibbix: argomento inatteso «extra» \(vedi quibbix --help\)
LANGUAGE=xx:pt_BR LANG=de_DE.UTF-8|quibbix: argumento inesperado “extra” \(veja quibbix --help\)
LANG=pt_PT.UTF-8|quibbix: unexpected argument 'extra' \(see quibbix --help\)
LANG=C|quibbix: unexpected argument 'extra' \(see quibbix --help\)
EOF
# With no display to open, one line, in the player's language too.
locale=()
expect "no display" 1 "" "quibbix: cannot open the display"
locale=(DISPLAY=:7319)
expect "a display that is not there" 1 "" "quibbix: cannot open the display :7319"
locale=(DISPLAY=:7319 LANG=de_DE.UTF-8)
expect "a display that is not there, in German" 1 "" "quibbix: die Anzeige :7319 kann nicht geöffnet werden"
# The dice's seed from the environment: a bad one is refused before any display is opened; a good
# one, or none, goes on to open it.
for seed in abc -1 +5 12x 4294967296 " 7" 1.5; do
    locale=(QUIBBIX_DICE_SEED="$seed")
    # The seeds above hold no regular expression's character but these two.
    literal=${seed//./\\.}
    literal=${literal//+/\\+}
    expect "the dice seed '$seed'" 2 "" \
        "quibbix: QUIBBIX_DICE_SEED must be a whole number from 0 to 4294967295, not '$literal'"
done
for seed in 0 4294967295 ""; do
    locale=(QUIBBIX_DICE_SEED="$seed")
    expect "the dice seed '$seed', then no display" 1 "" "quibbix: cannot open the display"
done
locale=(LANGUAGE=de)
expect "--help in German" 0 "Aufruf: [^$nl]*quibbix \[Optionen\]${nl}Ein Würfelspiel: .*$nl  -h, --help +Zeigt [^$nl]+$nl.*" "" --help
locale=()
exit $failed
