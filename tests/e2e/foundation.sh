# The game starts on the demo data, shows logo and backdrop, and refuses bad
# data and bad options with clear messages.
. "$(dirname "$0")/lib.sh"
game="$bin/dalmuri"

# The logo fades in; the title comes 112 frames after the game enters it.
printf '%s\n' "wait state 10 timeout 600" "+112 shot $work/title.png" >"$work/title.txt"
expect_status 0 "$game" --headless --data "$work/demo" --input "$work/title.txt" --frames 200 \
  --shot 20:"$work/fade.png" --dump-state "$work/state.json"
[ -s "$work/fade.png" ] && [ -s "$work/title.png" ] || fail "screenshots missing"
grep -q '"frames": 200' "$work/state.json" || fail "dump: $(cat "$work/state.json")"
cmp -s "$work/fade.png" "$work/title.png" && fail "the logo and the title look the same"

# Two runs with the same input give the same pictures; Escape on the title
# goes to its quit entry, and Enter there leaves the game.
printf '%s\n' "# leave the title" "wait state 10 timeout 600" "+112 shot $work/again.png" "+122 press ESCAPE" \
  "+124 press RETURN" >"$work/keys.txt"
expect_status 0 "$game" --headless --data "$work/demo" --input "$work/keys.txt" --frames 400 \
  --dump-state "$work/state2.json"
cmp -s "$work/title.png" "$work/again.png" || fail "runs are not repeatable"
grep -q '"frames": 16[0-9]' "$work/state2.json" || fail "Escape did not leave the title: $(cat "$work/state2.json")"

# An input wait that is not met in time fails the run with status 3, naming
# the line; the game still shuts down in order and writes its dump.
printf '%s\n' "wait state 10 timeout 600" "+5 press SPACE" "" "wait state 20 timeout 30" >"$work/late.txt"
expect_status 3 "$game" --headless --data "$work/demo" --input "$work/late.txt" --dump-state "$work/late.json"
expect_err "late.txt:4: 'wait state 20 timeout 30' timed out after 30 frames (the game state is 10 at frame"
grep -q '"gameState"' "$work/late.json" || fail "no dump after the timeout"

# Bad command lines.
expect_status 2 "$game" --headless --bogus
expect_err "unknown option '--bogus'"
printf '5 press NOKEY\n' >"$work/bad.txt"
expect_status 2 "$game" --headless --data "$work/demo" --input "$work/bad.txt"
expect_err "bad.txt:1: unknown key 'NOKEY'"
printf '5 press A\nwait var 1000 1\n' >"$work/bad.txt"
expect_status 2 "$game" --headless --data "$work/demo" --input "$work/bad.txt"
expect_err "bad.txt:2: bad variable number '1000' (0..899)"
expect_status 2 "$game" --headless --frames many
expect_err "'many' is not a frame number"
expect_status 2 "$game" --headless --data "$work/demo" --settings "$work/no-such.ini"
expect_err "no-such.ini' is not a file"
expect_status 2 "$game" --scale 0
expect_err "--scale"
expect_status 2 "$game" --scale 9
expect_err "--scale"

# Every program says its name and version.
for program in dalmuri zsc dalmuri-pack dalmuri-data mkdemo; do
  expect_status 0 "$bin/$program" --version
  grep -qx "$program [0-9]*\.[0-9]*\.[0-9]*" "$work/out" || fail "$program --version: $(cat "$work/out")"
done

# A missing data file stops the game with its message and a failing status.
rm "$work/demo/CDDATA/G.pal"
expect_status 1 "$game" --headless --data "$work/demo" --frames 50
expect_err "File Open Error 'D\\..\\CDDATA\\G.pal'"
echo "e2e foundation: ok"
