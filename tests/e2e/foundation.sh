# The game starts on the demo data, shows logo and backdrop, and refuses bad
# data and bad options with clear messages.
. "$(dirname "$0")/lib.sh"
game="$bin/dalmuri"

expect_status 0 "$game" --headless --data "$work/demo" --frames 200 \
  --shot 20:"$work/fade.png" --shot 150:"$work/title.png" --dump-state "$work/state.json"
[ -s "$work/fade.png" ] && [ -s "$work/title.png" ] || fail "screenshots missing"
grep -q '"frames": 200' "$work/state.json" || fail "dump: $(cat "$work/state.json")"
cmp -s "$work/fade.png" "$work/title.png" && fail "the logo and the title look the same"

# Two runs with the same input give the same pictures.
printf '# leave the title\n160 press ESCAPE\n' >"$work/keys.txt"
expect_status 0 "$game" --headless --data "$work/demo" --input "$work/keys.txt" --frames 400 \
  --shot 150:"$work/again.png" --dump-state "$work/state2.json"
cmp -s "$work/title.png" "$work/again.png" || fail "runs are not repeatable"
grep -q '"frames": 16[0-9]' "$work/state2.json" || fail "Escape did not leave the title: $(cat "$work/state2.json")"

# Bad command lines.
expect_status 2 "$game" --headless --bogus
expect_err "unknown option '--bogus'"
printf '5 press NOKEY\n' >"$work/bad.txt"
expect_status 2 "$game" --headless --data "$work/demo" --input "$work/bad.txt"
expect_err "bad.txt:1: unknown key 'NOKEY'"
expect_status 2 "$game" --headless --frames many
expect_err "'many' is not a frame number"
expect_status 2 "$game" --headless --data "$work/demo" --settings "$work/no-such.ini"
expect_err "no-such.ini' is not a file"

# A missing data file stops the game with its message and a failing status.
rm "$work/demo/CDDATA/G.pal"
expect_status 1 "$game" --headless --data "$work/demo" --frames 50
expect_err "File Open Error 'D\\..\\CDDATA\\G.pal'"
echo "e2e foundation: ok"
