# The demo story played through from the title as a player plays it, every
# fight fought and won by the keys (the hero not invincible). The keys of
# walkthrough/part1.keys: a new game, the first chapter, the second (the
# bowls on the high street, the road north, the fare paid at the ferry and
# the gunmen beaten on the far bank, the monk's story and the first vow at
# the shrine, the scouts beaten) and a save in slot 0 on the shrine's path
# east, where the third chapter begins. The keys dump the state at the end
# of each chapter (chapter1.json, chapter2.json) and after the save
# (saved.json), into the folder they are played from. Then the keys of
# walkthrough/part2.keys load that save from the title and play the third
# chapter: the bandits' camp, the father, the homecoming, the ending
# picture, the story's movie, the title.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/story_route.sh"
keys=$(cd "$(dirname "$0")/walkthrough" && pwd)/part1.keys

# The keys fight as a player does, unaided.
cd "$work"
expect_status 0 "$game" --headless --data "$work/demo" --input "$keys"

# has NAME ITEM: the inventory of the dump holds the item.
has() { grep -q "\"item\": $2," "$work/$1.json" || fail "$1: no item $2 in $(grep inventory "$work/$1.json")"; }

# The first chapter's end: the town wakes in phase 6 (the outskirts in 3)
# with the grandmother's money for the ferry (1000 on the 3000 of the
# start, and what fallen foes left) and her pancake; Kang's revolver and
# jacket are carried.
expect chapter1 1 6 101=6 102=3 400=2 410=1 103=0
[ "$(field chapter1 money)" -ge 4000 ] || fail "the first chapter ends with $(field chapter1 money) won, less than 4000"
for item in 9 40 63; do has chapter1 $item; done

# The second chapter's end: the shrine in its second phase, the hero on the
# path east; the ferry crossing beaten (phase 2) and paid for, the first
# vow, the watch in the inventory and the quest slot. The money: 1000 for
# the fare, and the bet on the bowls lost (500 more) or won (500 back, and
# the stranger's herbal medicine).
expect chapter2 4 2 400=3 401=1 402=1 103=2 104=2 101=6 102=3
spent=$(($(field chapter1 money) - $(field chapter2 money)))
case "$spent,$(var chapter2 403)" in
  1500,) ;;
  500,1) has chapter2 58 ;;
  *) fail "the second chapter spent $spent won (the bowls' prize: $(var chapter2 403))" ;;
esac
has chapter2 52
[ "$(field chapter2 questItem)" = 52 ] || fail "the quest slot shows $(field chapter2 questItem), not the watch"
[ "$(hero chapter2 x),$(hero chapter2 y)" = "860,540" ] || fail "the third chapter begins at $(hero chapter2 x),$(hero chapter2 y)"

# The save in slot 0 loads from the title as it was saved: the shrine, the
# third chapter, the vow and the watch.
[ -s "$work/demo/save000.dat" ] || fail "no save in slot 0"
printf '%s\n' "wait state 10 timeout 600" "+122 press DOWN" "+127 press RETURN" "+165 press RETURN" \
  "wait state 20 timeout 300" "+2 dump $work/loaded.json" "+3 quit" >"$work/load.keys"
expect_status 0 "$game" --headless --data "$work/demo" --input "$work/load.keys"
expect loaded 4 2 400=3 401=1 402=1
has loaded 52

# The third chapter from the save, as a first-time player plays it: its end
# is the title, with the town by night in its phase, the camp taken and all
# its finds found, the father's blade and the armour worn, the watch kept
# and its errand done.
{ cat "$(dirname "$keys")/part2.keys"; printf '%s\n' "+1 dump $work/end.json" "+2 quit"; } >"$work/part2.keys"
expect_status 0 "$game" --headless --data "$work/demo" --input "$work/part2.keys"
expect end 6 1 105=1 106=1 400=4 401=1 402=1 430=5 431=1 432=1 433=1
[ "$(field end gameState)" = 10 ] || fail "the story did not end on the title: $(cat "$work/end.json")"
[ "$(field end money)" -ge "$(field chapter2 money)" ] || fail "money was lost in the camp: $(field end money) won"
for item in 5 43 52; do has end $item; done
grep -q '"weapon": {"row": 8, ' "$work/end.json" && grep -q '"wear": {"row": 3, ' "$work/end.json" ||
  fail "the father's blade and the armour are not worn: $(grep equipment "$work/end.json")"
[ "$(field end questItem)" = -1 ] || fail "the watch's errand is still shown"
echo "e2e walkthrough: ok"
