# The demo story played from the title: the homecoming scene, the innkeeper's
# three dishes, the grandmother's legend with its flashback in grey, the
# blacksmith's errand, the gate to the outskirts, the bandits' ambush, the
# hammer by the bridge, the rifleman on the way back and the way back to
# town; until the fights can be fought, the hero walks past the foes. Each check replays the same keys from the start
# and stops at its own point. The keys wait for the game where the story
# moves on (the game starting, a script variable set) and count frames from
# there, so a longer title or fade moves nothing after it.
. "$(dirname "$0")/lib.sh"
game="$bin/dalmuri"

# Enter on the title starts a new game; Space closes the two lines of the
# homecoming scene; the hero walks round the old man to the inn and asks
# for food.
to_inn=(
  "wait state 10 timeout 600" "+122 press RETURN" "wait state 20 timeout 600"
  "+309 press SPACE" "+539 press SPACE" "+579 down LEFT" "+614 up LEFT" "+616 down UP" "+639 up UP"
  "+641 down LEFT" "+663 up LEFT" "+665 down UP" "+673 up UP" "+679 press SPACE")
# The first dish (variable 302); then east along the street to the
# grandmother, whose story runs over seven pages, two of them in grey.
to_grandmother=(
  "+709 press RETURN" "+769 press SPACE" "wait var 302 1 timeout 300"
  "+28 down RIGHT" "+128 up RIGHT" "+130 down UP" "+134 up UP" "+138 press SPACE" "+198 press SPACE"
  "+258 press SPACE" "+318 press SPACE" "+378 press SPACE" "+438 press SPACE" "+498 press SPACE"
  "+558 press SPACE" "+633 press SPACE")
# Once the town is in phase 2, on to the forge: Kang greets the hero, then
# asks his question.
to_blacksmith=(
  "wait var 101 2 timeout 300"
  "+33 down RIGHT" "+69 up RIGHT" "+71 down UP" "+75 up UP" "+79 press SPACE" "+133 press SPACE")
accept=("+173 press RETURN" "+223 press SPACE" "wait var 101 3 timeout 300")
decline=("+163 press LEFT" "+173 press RETURN" "+223 press SPACE" "wait var 2 2 timeout 300")
# Back west and up the high street into the gate.
to_gate=("+38 down LEFT" "+128 up LEFT" "+133 down UP" "+238 up UP" "+283 press SPACE")
# Out of the gate into the outskirts (phase 1 there); up the road, where
# the bandits waylay the hero (five pages; variable 301 is 2 once the
# fight is on); on past them to the bridge; the hammer.
outskirts=(
  "+333 press SPACE" "wait var 102 1 timeout 300"
  "+84 press SPACE" "+99 down UP" "wait var 301 1 timeout 300" "+1 up UP"
  "+80 press SPACE" "+232 press SPACE" "+278 press SPACE" "+382 press SPACE" "+426 press SPACE"
  "wait var 301 2 timeout 100" "+20 down UP" "+70 up UP" "+176 press SPACE" "+206 press SPACE" "+238 press SPACE")
# The hammer moves the town to phase 4; down the road, where the rifleman
# and his knife man stop the hero (four pages; variable 302 is 2 once
# the fight is on); on past them home.
road_home=(
  "wait var 101 4 timeout 300" "+38 down DOWN" "wait var 302 1 timeout 200" "+1 up DOWN"
  "+112 press SPACE" "+228 press SPACE" "+328 press SPACE" "+354 press SPACE"
  "wait var 302 2 timeout 100" "+98 down DOWN" "+168 up DOWN")
# Kang reads the writing on the hammer (four pages) and moves the town on
# to phase 5; down the high street (the well catches the hero's eye on the
# way) to the grandmother, who tells the end of the chapter (variable 304).
ending=(
  "+343 press SPACE" "+348 down RIGHT" "+352 up RIGHT" "+358 press SPACE" "+408 press SPACE" "+458 press SPACE"
  "+508 press SPACE" "+558 press SPACE" "wait var 101 5 timeout 300"
  "+28 down DOWN" "+110 up DOWN" "+123 press SPACE" "+138 down RIGHT" "+200 up RIGHT" "+202 down UP"
  "+206 up UP" "+210 press SPACE" "+258 press SPACE" "+308 press SPACE" "+358 press SPACE" "+478 press SPACE"
  "wait var 304 1 timeout 300")

# play NAME LINES...: runs the input lines (which end the run with a quit
# line); the dump is $work/NAME.json.
play() {
  local name=$1
  shift
  printf '%s\n' "$@" >"$work/$name.keys"
  expect_status 0 "$game" --headless --data "$work/demo" --input "$work/$name.keys" --dump-state "$work/$name.json"
}
# hero NAME KEY: a number of the hero's record in the dump $work/NAME.json.
hero() { sed -n 's/.*"hero": {\(.*\)}.*/\1/p' "$work/$1.json" | tr ',' '\n' | sed -n "s/.*\"$2\": *\(-\?[0-9]*\).*/\1/p"; }
# expect NAME MAP PHASE VAR=VALUE...: the map, its phase now and script
# variables (a missing one is 0).
expect() {
  local name=$1 map=$2 phase=$3
  shift 3
  [ "$(field "$name" map)" = "$map" ] && [ "$(field "$name" phase)" = "$phase" ] ||
    fail "$name: map $(field "$name" map) phase $(field "$name" phase), expected $map phase $phase"
  for pair in "$@"; do
    local got
    got=$(var "$name" "${pair%%=*}")
    [ "${got:-0}" = "${pair#*=}" ] || fail "$name: variable ${pair%%=*} is ${got:-0}, expected ${pair#*=}"
  done
}
# grey_entries FILE: how many of the picture's palette entries are grey.
grey_entries() {
  local at
  at=$(grep -obUa PLTE "$1" | head -1 | cut -d: -f1)
  od -An -tu1 -v -j $((at + 4)) -N 768 "$1" | tr -s ' ' '\n' | grep -v '^$' |
    awk '{ c[NR % 3] = $1 } NR % 3 == 0 && c[1] == c[2] && c[2] == c[0] { n++ } END { print n + 0 }'
}

# The first dish: variable 302 remembers the gukbap for the gatekeeper.
play inn "${to_inn[@]}" "+709 press RETURN" "+769 press SPACE" "+799 quit"
expect inn 1 1 2=1 302=1 101=1

# The legend: the flashback is shown in grey, the town in colour; the
# grandmother moves the town on to phase 2 (the loaded bundle stays until
# the next load).
play legend "${to_inn[@]}" "${to_grandmother[@]}" \
  "+408 shot $work/legend-grey.png" "+623 shot $work/legend-colour.png" "+668 quit"
expect legend 1 2 101=2 302=1
[ "$(grey_entries "$work/legend-grey.png")" -gt 128 ] || fail "the flashback is not grey"
[ "$(grey_entries "$work/legend-colour.png")" -lt 64 ] || fail "the colours did not come back after the flashback"

# Kang's question: the second answer leaves the errand for later, and the
# gatekeeper sends the hero back from the gate.
play declined "${to_inn[@]}" "${to_grandmother[@]}" "${to_blacksmith[@]}" "${decline[@]}" "${to_gate[@]}" "+318 quit"
expect declined 1 2 2=2 101=2
[ "$(hero declined y)" -gt 230 ] || fail "the gatekeeper let the hero through: $(cat "$work/declined.json")"

# The first answer: the errand (phase 3), and the gate leads to the
# outskirts in their first phase, the hero on the road from the town.
trip=("${to_inn[@]}" "${to_grandmother[@]}" "${to_blacksmith[@]}" "${accept[@]}" "${to_gate[@]}")
play errand "${to_inn[@]}" "${to_grandmother[@]}" "${to_blacksmith[@]}" "${accept[@]}" "+8 quit"
expect errand 1 3 2=1 101=3
play outside "${trip[@]}" "${outskirts[@]:0:2}" "+89 quit"
expect outside 2 1 101=3 102=1 302=0
[ "$(hero outside x),$(hero outside y)" = "900,1240" ] || fail "the hero entered the outskirts at $(hero outside x),$(hero outside y)"

# The hammer by the bridge moves both maps on; the road home ends at the
# town's gate in phase 4, Kang waiting there. Pictures of the way: the inn,
# the legend's flashback, the road and the gate.
play hammer "${trip[@]}" "${outskirts[@]}" "${road_home[@]:0:1}" "+28 quit"
expect hammer 2 2 101=4 102=2
[ "$(hero hammer y)" -lt 720 ] || fail "the hero is not by the bridge: $(hero hammer y)"
shots=(inn legend road gate)
home=(
  "${to_inn[@]}" "+709 shot $work/home-inn.png" "${to_grandmother[@]}" "+408 shot $work/home-legend.png"
  "${to_blacksmith[@]}" "${accept[@]}" "${to_gate[@]}" "${outskirts[@]}" "+190 shot $work/home-road.png"
  "${road_home[@]}" "+328 shot $work/home-gate.png")
play home "${home[@]}" "+338 quit"
expect home 1 4 101=4 102=2
[ "$(hero home x),$(hero home y)" = "720,260" ] || fail "the hero came home at $(hero home x),$(hero home y)"
grep -q '"charId": 13, "x": 800, "y": 300' "$work/home.json" || fail "Kang is not waiting by the gate"

# Kang moves the town on to phase 5; the grandmother's story ends the
# chapter (variable 304 remembers it for this visit).
play ending "${trip[@]}" "${outskirts[@]}" "${road_home[@]}" "${ending[@]}" "+38 quit"
expect ending 1 5 101=5 102=2 304=1

# The same keys give the same state and the same frames.
cp "$work/home.json" "$work/first.json"
for f in "${shots[@]}"; do cp "$work/home-$f.png" "$work/first-$f.png"; done
play home "${home[@]}" "+338 quit"
cmp -s "$work/first.json" "$work/home.json" || fail "two runs end in different states"
for f in "${shots[@]}"; do
  [ "$(sha256sum <"$work/first-$f.png")" = "$(sha256sum <"$work/home-$f.png")" ] || fail "the $f frame differs between runs"
done
echo "e2e story: ok"
