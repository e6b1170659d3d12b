# Saving and loading through the menus: a game saved from the system menu
# comes back from the title's load screen as it was; in a fight the save
# row cannot be reached; a damaged save shows as damaged and loads nothing.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/story_route.sh"

# In play: Esc opens the system menu; two rows down is "save", Enter opens
# the save screen on slot 0, and Enter saves there.
save_keys=("+30 press ESCAPE" "+40 press DOWN" "+45 press DOWN" "+50 shot $work/menu.png" "+55 press RETURN"
  "+65 shot $work/save.png" "+70 press RETURN")
# On the title: one entry down is "load", Enter opens the load screen;
# DOWN × SLOT then Enter loads that slot.
load_keys() {
  local keys=("wait state 10 timeout 600" "+112 shot $work/title.png" "+122 press DOWN" "+127 press RETURN")
  for ((k = 0; k < $1; k++)); do keys+=("+$((135 + 5 * k)) press DOWN"); done
  keys+=("+160 shot $work/load.png" "+165 press RETURN")
  printf '%s\n' "${keys[@]}"
}
slot_file() { echo "$work/demo/save00$1.dat"; }

# The hero walks to the inn and eats; the game is saved, and the state dumped.
play saved "${to_inn[@]}" "+709 press RETURN" "+769 press SPACE" "wait var 302 1 timeout 300" "${save_keys[@]}" \
  "+80 dump $work/saved-state.json" "+81 quit"
[ -s "$(slot_file 0)" ] || fail "no save in slot 0"
size=$(stat -c %s "$(slot_file 0)")
[ $(((size - 4537) % 16)) = 0 ] && [ "$size" -gt 4537 ] || fail "a save of $size bytes"

# From the title the save comes back: the same map, phase, hero and variables.
mapfile -t keys < <(load_keys 0)
play loaded "${keys[@]}" "wait state 20 timeout 300" "+2 dump $work/loaded-state.json" "+3 quit"
for what in map phase money; do
  [ "$(field saved-state "$what")" = "$(field loaded-state "$what")" ] ||
    fail "$what: $(field saved-state "$what") saved, $(field loaded-state "$what") loaded"
done
for what in x y hp energy exp; do
  [ "$(hero saved-state "$what")" = "$(hero loaded-state "$what")" ] ||
    fail "the hero's $what: $(hero saved-state "$what") saved, $(hero loaded-state "$what") loaded"
done
[ "$(grep '"vars"' "$work/saved-state.json")" = "$(grep '"vars"' "$work/loaded-state.json")" ] ||
  fail "the variables differ: $(grep '"vars"' "$work/saved-state.json") / $(grep '"vars"' "$work/loaded-state.json")"

# The title's cursor: Esc jumps to quit, Up from quit lands on the sound
# entry and once more on load, whose screen loads slot 0; Down from the
# sound entry lands on quit, and Enter there ends the game.
play up "wait state 10 timeout 600" "+122 press ESCAPE" "+127 press UP" "+132 press UP" "+137 press RETURN" \
  "+150 press RETURN" "wait state 20 timeout 300" "+2 quit"
[ "$(field up map)" = "$(field saved-state map)" ] || fail "Up from quit did not reach the load entry"
play down "wait state 10 timeout 600" "+122 press DOWN" "+127 press DOWN" "+132 press DOWN" "+137 press RETURN" "+300 quit"
[ "$(field down gameState)" = 9999 ] || fail "Down from the sound entry did not reach quit: $(cat "$work/down.json")"

# In a fight the save row is passed over: two rows down is the sound row,
# and Enter there and again leaves slot 0 as it was.
cp "$(slot_file 0)" "$work/before.dat"
fight_one fighting "+5 press ESCAPE" "+15 press DOWN" "+20 press DOWN" "+25 press RETURN" "+35 press RETURN" "+40 quit"
cmp -s "$work/before.dat" "$(slot_file 0)" || fail "a save was written during a fight"

# A save cut short, and one too long: both show as damaged, and Enter on
# them says so and loads nothing.
head -c 4000 "$work/before.dat" >"$(slot_file 1)"
cat "$work/before.dat" "$work/before.dat" >"$(slot_file 2)"
for slot in 1 2; do
  mapfile -t keys < <(load_keys $slot)
  play damaged$slot "${keys[@]}" "+180 press ESCAPE" "+190 dump $work/damaged$slot-state.json" "+200 press ESCAPE" \
    "+202 press RETURN"
  grep -q "save00$slot.dat" "$work/err" || fail "no message about the damaged save00$slot.dat: $(cat "$work/err")"
  [ "$(field damaged$slot-state gameState)" = 10 ] || fail "slot $slot: not back on the title"
done

echo "e2e saves: ok"
