# The whole demo story played from the title with the player's keys, as a
# first-time player would, without help: walkthrough/part1.keys plays the
# first two chapters and saves in slot 0 at the path east from the shrine;
# walkthrough/part2.keys loads that save from the title and plays the third
# chapter to the ending picture, the story's movie and the title.
. "$(dirname "$0")/lib.sh"
game="$bin/dalmuri"
keys="$(dirname "$0")/walkthrough"

# part NAME LINES...: a headless run of walkthrough/NAME.keys and the lines
# after it.
part() {
  local name=$1
  shift
  { cat "$keys/$name.keys"; printf '%s\n' "$@"; } >"$work/$name.keys"
  expect_status 0 "$game" --headless --data "$work/demo" --input "$work/$name.keys" --dump-state "$work/$name.json"
}
# has_item NAME ITEM: the inventory of the dump holds item ITEM.
has_item() { grep -o '"inventory": \[.*\]' "$work/$1.json" | grep -q "\"item\": $2, "; }

part part1
[ -s "$work/demo/save000.dat" ] || fail "the first part saved nothing in slot 0"
[ "$(field part1 map),$(var part1 400)" = "4,3" ] || fail "the first part did not end at the third chapter's start"

# The end of the third chapter: the town by night, every map in its last
# phase, the camp taken and all its finds found, the father's blade and
# armour worn, the watch kept and its errand done; then the title.
part part2 "+1 dump $work/end.json" "+2 quit"
[ "$(field end gameState),$(field end map)" = "10,6" ] || fail "the story did not end on the title after the town: $(cat "$work/end.json")"
for pair in 105=1 106=1 400=4 430=5 431=1 432=1 433=1; do
  [ "$(var end "${pair%%=*}")" = "${pair#*=}" ] || fail "variable ${pair%%=*} is $(var end "${pair%%=*}"), expected ${pair#*=}"
done
[ "$(var end 401)" = 1 ] || [ "$(var end 401)" = 2 ] || fail "no vow was made at the shrine"
[ "$(field end money)" -gt 0 ] || fail "the hero came home without money"
for item in 5 43 52; do has_item end $item || fail "item $item is not in the inventory: $(cat "$work/end.json")"; done
grep -q '"weapon": {"row": 8, ' "$work/end.json" && grep -q '"wear": {"row": 3, ' "$work/end.json" ||
  fail "the father's blade and the armour are not worn: $(cat "$work/end.json")"
grep -q '"questItem": -1,' "$work/end.json" || fail "the watch's errand is still shown"
echo "e2e walkthrough: ok"
