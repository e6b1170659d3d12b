# The game-making dialogs answered by input script lines: Event Setting
# restarts on another map and phase, the script variable dialog changes a
# variable, and the settings dialog before the window writes "INIT.txt" in
# game-making mode only.
. "$(dirname "$0")/lib.sh"
game="$bin/dalmuri"
demo="$work/demo"

# settings NAME GAME-MAKING: a settings file with the rest at their defaults.
settings() {
  printf '%s\n' 0 0 0 1 1 1 1 10 1 "$2" 1 0 0 0 0 >"$work/$1.ini"
}
settings maker 1
settings player 0

# start: the title passed and the homecoming scene paged through.
start='wait state 10 timeout 600
+122 press RETURN
wait state 20 timeout 600
+309 press SPACE
+539 press SPACE'

# In play on the town, Event Setting restarts on the outskirts (map 2) in
# phase 2, then the variable dialog gives the player 1234 won.
printf '%s\n' "$start" "+600 dialog 105 ReStart 1010=2 1011=2 1012=0" \
  "+640 dialog 110 change 1010=Money 1011=1234" "+660 quit" >"$work/keys.txt"
expect_status 0 "$game" --headless --data "$demo" --settings "$work/maker.ini" --input "$work/keys.txt" \
  --dump-state "$work/maker.json"
[ "$(field maker map)" = 2 ] && [ "$(field maker phase)" = 2 ] || fail "Event Setting did not restart on map 2, phase 2"
[ "$(var maker 0)" = 1234 ] || fail "the script variable dialog did not set Money"
[ "$(var maker 102)" = 2 ] || fail "the restart did not set the phase variable of map 2"
[ "$(head -3 "$demo/N-EventSet.TXT" | tr '\n' ' ')" = "2 2 0 " ] || fail "N-EventSet.TXT does not hold the restart"
[ "$(wc -l <"$demo/N-EventSet.TXT")" = 12 ] || fail "N-EventSet.TXT holds other than twelve values"

# Event 400 loads the bundle of phase 400 (here a copy of phase 2's): the
# phase is the event number, whatever bundles the story itself has.
cp "$demo/ALL/BN002002.All" "$demo/ALL/BN002400.All"
# Load Map then puts the town's picture and lines under it, in the editor's way.
printf '%s\n' "$start" "+600 dialog 105 1 1010=2 1011=400 1012=0" "+620 dialog 102 open file=M001.MAP" \
  "+640 shot $work/loaded.png" "+650 quit" >"$work/keys.txt"
expect_status 0 "$game" --headless --data "$demo" --settings "$work/maker.ini" --input "$work/keys.txt" \
  --dump-state "$work/phase400.json"
[ "$(field phase400 map)" = 2 ] && [ "$(field phase400 phase)" = 400 ] || fail "event 400 did not load BN002400"
[ "$(var phase400 102)" = 400 ] || fail "event 400 is not the phase of map 2"
[ -s "$work/loaded.png" ] || fail "the game did not go on after Load Map"

# The next opening shows what was saved; a map that is not there is refused
# with a message and the game stays where it is.
printf '%s\n' "$start" "+600 dialog 105 ReStart 1010=7" "+610 dialog 105 Cancel" "+620 quit" >"$work/keys.txt"
expect_status 0 "$game" --headless --data "$demo" --settings "$work/maker.ini" --input "$work/keys.txt" \
  --dump-state "$work/missing.json"
expect_err "[Information] Event Setting: map 7 cannot start at event 400: D\\..\\MAP\\m007.map is missing"
[ "$(field missing map)" = 1 ] || fail "a refused restart left the town"

# Outside game-making mode the dialogs are not there: the line is said and dropped.
rm "$demo/N-EventSet.TXT"
printf '%s\n' "$start" "+600 dialog 110 change 1010=Money 1011=99" "+610 quit" >"$work/keys.txt"
expect_status 0 "$game" --headless --data "$demo" --settings "$work/player.ini" --input "$work/keys.txt" \
  --dump-state "$work/player.json"
expect_err "dialog 110 answer 'change': no dialog is open; ignored"
[ "$(var player 0)" != 99 ] || fail "a dialog changed a variable outside game-making mode"

# The settings dialog comes before the window: Game Start in game-making
# mode writes INIT.txt; without game-making mode nothing is written; Cancel
# ends the program before any frame.
rm -f "$demo/INIT.txt"
printf '0 dialog 101 GameStart 1009=0 1010=2\n' >"$work/keys.txt"
expect_status 0 "$game" --headless --data "$demo" --settings-dialog --input "$work/keys.txt" --frames 3
[ ! -e "$demo/INIT.txt" ] || fail "INIT.txt written outside game-making mode"
printf '0 dialog 101 GameStart 1009=1 1010=2 1012=230 1056=1\n' >"$work/keys.txt"
expect_status 0 "$game" --headless --data "$demo" --settings-dialog --input "$work/keys.txt" --frames 3
[ "$(tr '\n' ' ' <"$demo/INIT.txt")" = "0 0 0 1 1 1 1 1 230 1 2 3 0 0 0 " ] || fail "INIT.txt: $(cat "$demo/INIT.txt")"
printf '0 dialog 101 Cancel\n' >"$work/keys.txt"
expect_status 0 "$game" --headless --data "$demo" --settings-dialog --input "$work/keys.txt" --frames 3 \
  --dump-state "$work/cancel.json"
[ "$(field cancel frames)" = 0 ] || fail "the game ran after Cancel"
echo "e2e dialogs: ok"
