# The map editors of game-making mode, driven as a game maker would: the
# character editor deletes, turns, moves and adds characters of the town,
# the event box editor draws a box with four clicks and sets its enter
# point, F2 writes both POT files, dalmuri-pack packs the text POT into the
# town's bundle, and a new game on it has the changes.
. "$(dirname "$0")/lib.sh"
game="$bin/dalmuri"
pot="$work/demo/POT/Bn001001.pot"

# Game-making mode, the town (map 1) in phase 1, the rest at defaults.
printf '%s\n' 0 0 0 1 1 1 1 10 1 1 1 0 0 0 0 >"$work/making.ini"
# The town after the homecoming scene.
start='wait state 10 timeout 600
+122 press RETURN
wait state 20 timeout 600
+309 press SPACE
+539 press SPACE'

charids() { grep -o '"charId": [0-9]*' "$work/$1.json" | sed 's/.*: //' | sort -n | tr '\n' ' '; }

printf '%s\n' "$start" "+600 dump $work/before.json" "+601 quit" >"$work/look.txt"
expect_status 0 "$game" --headless --data "$work/demo" --settings "$work/making.ini" --input "$work/look.txt"
[ "$(charids before)" = "10 11 13 16 20 24 30 129 " ] || fail "the town's people are not as the demo places them: $(charids before)"

# Tab focuses the grandmother (16, placement 1) and centres the camera on
# her at (1060, 640): the screen's top-left is then (740, 400).
cat >"$work/edit.txt" <<KEYS
$start
+600 command 40012
wait state 510 timeout 50
+3 press TAB
+6 press DELETE
+9 press NUMPAD6
+12 press M
+14 mouse 100 100
+16 press LBUTTON
+20 press INSERT
+22 mouse 300 200
+24 press LBUTTON
+28 command 40011
wait state 511 timeout 50
+3 mouse 10 10
+4 press LBUTTON
+8 mouse 60 10
+9 press LBUTTON
+13 mouse 60 60
+14 press LBUTTON
+18 mouse 10 60
+19 press LBUTTON
+23 mouse 35 90
+24 press RBUTTON
+28 press F2
+32 command 40013
wait state 20 timeout 50
+3 quit
KEYS
expect_status 0 "$game" --headless --data "$work/demo" --settings "$work/making.ini" --input "$work/edit.txt"
expect_err "Bn001001.pot"

# The text POT: the grandmother gone, the blacksmith turned right (7) and
# moved, a second blacksmith of type 0, the new box with its enter point,
# and the town's objects kept.
grep -q '^      0         13         7         0     840     500 ' "$pot" || fail "the blacksmith was not turned and moved"
grep -q '^      0         13         7         0    1040     600 ' "$pot" || fail "the added blacksmith is missing"
! grep -q '^ *[0-9]* *16 ' "$pot" || fail "the grandmother was not deleted"
grep -q '^      0    750     410     800     410     800     460     750     460     775     490 ' "$pot" ||
  fail "the new event box is not in the text POT"
grep -q '^#\[OBJECT\]' "$pot" || fail "the town's objects were dropped"

"$bin/dalmuri-pack" bundle --root "$work/demo" 1 1 >/dev/null
printf '%s\n' "$start" "+600 dump $work/after.json" "+601 quit" >"$work/look.txt"
expect_status 0 "$game" --headless --data "$work/demo" --settings "$work/making.ini" --input "$work/look.txt"
[ "$(charids after)" = "10 11 13 13 20 24 30 129 " ] || fail "the packed bundle does not place the edited people: $(charids after)"
echo "map editors ok"
