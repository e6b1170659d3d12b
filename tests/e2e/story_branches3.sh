# The third chapter's branches, from game-making starts where the script
# variable dialog sets what the earlier chapters leave behind: the
# homecoming's words follow the vow made at the shrine and how the ferry
# was paid, and every way home ends on the ending picture and the title; a
# fight with the great chief left alone is lost, and the title follows.
. "$(dirname "$0")/lib.sh"
game="$bin/dalmuri"

# Game-making starts on the camp (map 5) and the town by night (map 6).
for map in 5 6; do printf '%s\n' 0 0 1 1 1 1 1 10 1 1 $map 0 0 0 0 >"$work/map$map.ini"; done

# begin MAP NAME=VALUE...: lines that start a new game, set the variables by
# name and restart MAP in phase 1 at its box 1 with them.
begin() {
  local map=$1 t=20
  shift
  printf '%s\n' "wait state 10 timeout 600" "+30 press RETURN" "wait state 20 timeout 600"
  for pair in "$@"; do
    echo "+$t dialog 110 change 1010=${pair%%=*} 1011=${pair#*=}"
    t=$((t + 10))
  done
  printf '%s\n' "+$t dialog 105 ReStart 1010=$map 1011=1 1012=1" "wait frames 60"
}
# play NAME MAP LINES...: a headless run of the lines on a start on MAP.
play() {
  local name=$1 map=$2
  shift 2
  printf '%s\n' "$@" >"$work/$name.keys"
  expect_status 0 "$game" --headless --data "$work/demo" --settings "$work/map$map.ini" \
    --input "$work/$name.keys" --dump-state "$work/$name.json"
}

# The homecoming from the town's gate, each page read 45 frames after the
# last and shown 20 frames later; Chapter 4 before the ending picture, then
# the title.
homecoming() {
  local name=$1 t=0 page
  shift
  pages=()
  for ((page = 1; page <= 24; page++)); do
    t=$((t + 45))
    pages+=("+$t press SPACE" "+$((t + 20)) shot $work/$name-$page.png")
  done
  play "$name" 6 "$(begin 6 Chapter=3 "$@")" "${pages[@]}" "wait var 400 4 timeout 1200" \
    "wait state 10 timeout 600" "+1 dump $work/$name-title.json" "+2 quit"
  [ "$(field "$name-title" gameState),$(var "$name-title" 400)" = "10,4" ] ||
    fail "$name: the story did not end on the title: $(cat "$work/$name-title.json")"
}
# first_difference A B: the first page whose pictures differ between runs A
# and B (empty when none does).
first_difference() {
  local page
  for ((page = 1; page <= 24; page++)); do
    cmp -s "$work/$1-$page.png" "$work/$2-$page.png" || { echo $page; return; }
  done
}

# The vow to bring him home, the fare paid; the vow to make the bandits pay;
# the fare worked for. The scene is the same until the words part.
homecoming home ShrineVow=1 FerryFare=1
homecoming vengeance ShrineVow=2 FerryFare=1
homecoming worked ShrineVow=1 FerryFare=2
vow=$(first_difference home vengeance)
fare=$(first_difference home worked)
[ -n "$vow" ] && [ "$vow" -gt 3 ] || fail "the vow changes the homecoming at page '${vow}', not after the greeting"
[ -n "$fare" ] && [ "$fare" -gt 3 ] || fail "the fare changes the homecoming at page '${fare}', not after the greeting"

# The chief's fight lost: the camp with the gate already taken, up past
# the fire pit to the hall's door, the words paged through, and no blow
# struck: the hero falls (variable 1 is 51) and the title follows.
walk=("+40 press SPACE" "+61 down UP" "+161 up UP" "+164 down RIGHT" "+184 up RIGHT" "+187 down UP"
  "+247 up UP" "wait var 430 3 timeout 100")
for ((t = 40; t <= 320; t += 40)); do walk+=("+$t press SPACE"); done
play lost 5 "$(begin 5 CampStep=2)" "${walk[@]}" "+330 dump $work/fight.json" "wait var 1 51 timeout 3000" \
  "wait state 10 timeout 600" "+1 dump $work/lost-title.json" "+2 quit"
[ "$(field fight battle),$(var fight 430)" = "1,3" ] || fail "the chief's fight did not begin: $(cat "$work/fight.json")"
grep -q '{"slot": 5, "charId": 66, [^}]*"hp": [1-9][0-9]*, [^}]*"member": 1' "$work/fight.json" ||
  fail "the great chief is not in the fight: $(cat "$work/fight.json")"
[ "$(field lost-title gameState)" = 10 ] || fail "the lost fight did not end on the title"
echo "e2e story branches (chapter 3): ok"
