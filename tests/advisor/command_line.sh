#!/usr/bin/env bash
# quibbix-advisor from outside: its help, its answers, and one line and status 2 for every bad
# argument.
set -euo pipefail
advisor=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$advisor" --help | grep -q '^Usage: quibbix-advisor COMMAND' || fail "--help"
for command in expected table advise play; do
    "$advisor" --help | grep -q "^  $command" || fail "--help does not name $command"
    "$advisor" "$command" --help | grep -q '^Usage: ' || fail "$command --help"
done

# The levels of computer opponents, weakest first, as play --level takes them.
"$advisor" --help | grep -q 'the levels, weakest first: beginner|casual|strong|perfect$' ||
    fail "--help does not list the levels weakest first"

"$advisor" table "$work/t" >/dev/null || fail "table"
expected=$("$advisor" expected --table "$work/t")
[[ $expected =~ ^2[0-9][0-9]\.[0-9]{6}$ ]] || fail "expected printed '$expected'"
[[ $("$advisor" expected --table="$work/t") == "$expected" ]] || fail "--table=FILE"

# After a roll with two rolls left every box and every distinct hold is offered, best first.
advice=$("$advisor" advise --table "$work/t" --dice 3,3,5,6,1 --rolls-left 2)
[[ $(wc -l <<<"$advice") -eq 37 ]] || fail "advise offered $(wc -l <<<"$advice") choices"
sort -rn -c <<<"$advice" || fail "advise is not best first"
# The last box, Chance, with no rolls left: its pips and the card's total so far.
filled=0,1,2,3,4,5,6,7,8,9,10,12
last=$("$advisor" advise --table "$work/t" --filled $filled --upper 70 --award given \
    --dice 6,6,5,4,1 --rolls-left 0 --total 300)
[[ $last == "  322.0000  score Chance" ]] || fail "the last box: '$last'"

bad() {
    local status=0
    "$advisor" "$@" >"$work/out" 2>"$work/err" || status=$?
    [[ $status -eq 2 ]] || fail "'$*' exited with $status, not 2"
    [[ $(wc -l <"$work/err") -eq 1 ]] || fail "'$*' did not say one line: $(cat "$work/err")"
    grep -q '^quibbix-advisor: ' "$work/err" || fail "'$*' said: $(cat "$work/err")"
    [[ ! -s $work/out ]] || fail "'$*' printed on standard output"
}
bad
bad frobnicate
bad expected extra
bad expected --frob 1
bad expected --dice 1,2,3,4,6
bad expected --tab "$work/t"
bad table
bad advise --rolls-left 1
bad advise --dice 1,2,3,4 --rolls-left 1
bad advise --dice 1,2,3,4,7 --rolls-left 1
bad advise --dice 2,2,2,2,2 --rolls-left 1
bad advise --dice 1,2,3,4,6 --rolls-left 3
bad advise --dice 1,2,3,4,6 --rolls-left x
bad advise --dice 1,2,3,4,6 --rolls-left 1 --award maybe
bad advise --dice 1,2,3,4,6 --rolls-left 1 --filled 1 --upper 5
bad advise --dice 1,2,3,4,6 --rolls-left 1 --filled 13
bad advise --dice 1,2,3,4,6 --rolls-left 1 --filled 0,1,2,3,4,5,6,7,8,9,10,11,12 --upper 63
bad advise --dice 1,2,3,4,6 --rolls-left 1 --upper
bad play 10
bad play ten --seed 1
bad play 0 --seed 1
bad play 10 --seed -1
bad play 10 --seed 1 --markdown=yes
bad play 10 --seed 1 --level
bad play 10 --seed 1 --level expert
bad play 10 --seed 1 --level Perfect
bad play 10 --seed 1 --level strong --markdown
# A lower level's games against its promise; perfect play's are best play's, whichever way asked.
level=$("$advisor" play 200 --seed 3 --level casual --table "$work/t")
grep -q '^level casual$' <<<"$level" || fail "play --level casual printed: $level"
grep -q '^promised 230.00$' <<<"$level" || fail "play --level casual promised: $level"
[[ $("$advisor" play 200 --seed 3 --level perfect --table "$work/t") == \
    "$("$advisor" play 200 --seed 3 --table "$work/t")" ]] || fail "--level perfect is not best play"
echo "ok - quibbix-advisor: help, answers and bad arguments"
