# The keys of the demo story from the title, and the helpers that play
# them, for story.sh and fights.sh (source lib.sh first). The keys wait for
# the game where the story moves on (the game starting, a script variable
# set) and count frames from there, so a longer title or fade moves nothing
# after it.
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
# Out of the gate into the outskirts (phase 1 there).
outskirts=("+333 press SPACE" "wait var 102 1 timeout 300")
# Up the road, where the bandits waylay the hero: five pages, and the
# fight is on when variable 301 is 2.
ambush=(
  "+84 press SPACE" "+99 down UP" "wait var 301 1 timeout 300" "+1 up UP"
  "+80 press SPACE" "+232 press SPACE" "+278 press SPACE" "+382 press SPACE" "+426 press SPACE"
  "wait var 301 2 timeout 100")
# A brawl that stands its ground: the hero turns left, up, right and down in
# turn (a tap turns him on the spot) and jabs with Ctrl held after each turn;
# 28 rounds of 66 frames. Lines for the time after a fight is won wait for
# its variable, so they go after these.
brawl=()
for ((round = 0, t = 1; round < 28; round++, t += 66)); do
  turn=(LEFT UP RIGHT DOWN)
  brawl+=("+$t down ${turn[round % 4]}" "+$((t + 2)) up ${turn[round % 4]}" "+$((t + 12)) down CONTROL"
    "+$((t + 40)) up CONTROL")
done
# The bandits beaten (variable 301 is 3); two pages after the fight, then
# the traveller comes back with a dried croaker (three pages).
bandits_beaten=("${brawl[@]}" "wait var 301 3 timeout 100" "+60 press SPACE" "+120 press SPACE" "+240 press SPACE"
  "+300 press SPACE" "+360 press SPACE" "+420 press SPACE" "wait frames 10")
# On to the bridge; the hammer, three pages.
hammer=("+20 down UP" "+70 up UP" "+176 press SPACE" "+206 press SPACE" "+238 press SPACE")
# The hammer moves the town to phase 4; down the road, where the rifleman
# and his knife man stop the hero: four pages, and the fight is on when
# variable 302 is 2.
# Where the fight before left the hero decides how far the camera pans to
# the rifleman, so Space is pressed every 30 frames until the pages are
# through (a press in the fight talks to nobody).
rifleman=("wait var 101 4 timeout 300" "+38 down DOWN" "wait var 302 1 timeout 200" "+1 up DOWN")
for ((t = 60; t <= 600; t += 30)); do rifleman+=("+$t press SPACE"); done
rifleman+=("wait var 302 2 timeout 100")
# The rifleman and his knife man beaten with Ctrl held (variable 302 is 3),
# one page; then from where the fight left the hero to the road's south
# end, and out into the town.
rifleman_beaten=("+1 down CONTROL" "wait var 302 3 timeout 1500" "+1 up CONTROL" "+60 press SPACE" "wait frames 10")
road_home=("walk 860 1000 timeout 600" "walk 895 1300 timeout 600" "+1 down DOWN" "+20 up DOWN")
# Kang reads the writing on the hammer (four pages) and moves the town on
# to phase 5; down the high street (the well catches the hero's eye on the
# way) to the grandmother, who tells where the father went (three pages,
# two in grey, one more) and ends the chapter with its two cards (the
# second after a longer fade). The town wakes in phase 6 with her send-off
# (variable 410), three pages.
ending=(
  "+175 press SPACE" "+180 down RIGHT" "+184 up RIGHT" "+190 press SPACE" "+240 press SPACE" "+290 press SPACE"
  "+340 press SPACE" "+390 press SPACE" "wait var 101 5 timeout 300"
  "+28 down DOWN" "+110 up DOWN" "+123 press SPACE" "+138 down RIGHT" "+200 up RIGHT" "+202 down UP"
  "+206 up UP" "+210 press SPACE" "+258 press SPACE" "+308 press SPACE" "+358 press SPACE" "+430 press SPACE"
  "+480 press SPACE" "+555 press SPACE" "+685 press SPACE" "+795 press SPACE"
  "wait var 410 1 timeout 300" "+40 press SPACE" "+90 press SPACE" "+140 press SPACE")

# From the title to the gate with the errand accepted.
trip=("${to_inn[@]}" "${to_grandmother[@]}" "${to_blacksmith[@]}" "${accept[@]}" "${to_gate[@]}")

# play NAME LINES...: runs the input lines (which end the run with a quit
# line), with the start-up settings of the file $settings when it is set
# and the starting equipment $equip (item numbers) when that is set;
# the dump is $work/NAME.json, the sound log $work/NAME.log.
play() {
  local name=$1
  shift
  printf '%s\n' "$@" >"$work/$name.keys"
  expect_status 0 "$game" --headless --data "$work/demo" ${settings:+--settings "$settings"} ${equip:+--equip "$equip"} \
    --input "$work/$name.keys" --dump-state "$work/$name.json" --sound-log "$work/$name.log"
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

# The outskirts' first phase: 2 the traveller, 3 the passer-by on the road,
# 4 the rifleman, 5 his knife man, 6 the bandit chief, 7 his brawler, 8 his
# club thug.
at_traveller=2 at_passer=3 at_rifleman=4 at_knifer=5 at_chief=6 at_brawler=7 at_thug=8

# fight_one NAME LINES...: from the title to the start of the bandits' fight
# (variable 301 is 2), then LINES, which end with a quit line; the dump is
# $work/NAME.json.
fight_one() {
  local name=$1
  shift
  play "$name" "${trip[@]}" "${outskirts[@]}" "${ambush[@]}" "$@"
}
# fight_two NAME LINES...: the same for the rifleman's fight (variable 302 is
# 2), with the bandits beaten and the hammer found on the way: the hero is
# invincible for the first fight (and this one).
fight_two() {
  local name=$1
  shift
  settings=$invincible play "$name" "${trip[@]}" "${outskirts[@]}" "${ambush[@]}" "${bandits_beaten[@]}" "${hammer[@]}" \
    "${rifleman[@]}" "$@"
}
invincible=$work/invincible.txt
printf '0\n1\n' >"$invincible"

# actor NAME SLOT KEY: a number of map actor SLOT's record in the dump.
actor() { sed -n "s/.*{\"slot\": $2, \(.*\)}.*/\1/p" "$work/$1.json" | tr ',' '\n' | sed -n "s/.*\"$3\": *\(-\?[0-9]*\).*/\1/p"; }
