# The demo's two fights, reached from the title in a new game by playing the
# story (the keys are in story_route.sh): the bandits who waylay the hero on
# the way to the bridge, and the rifleman and his knife man on the way back
# with the hammer. fight_one and fight_two play to the moment a fight begins;
# checks of the fighting itself go after them, at the end of this file.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/story_route.sh"

# distance NAME SLOT: from the hero to actor SLOT, in whole pixels.
distance() {
  awk -v x="$(hero "$1" x)" -v y="$(hero "$1" y)" -v ax="$(actor "$1" "$2" x)" -v ay="$(actor "$1" "$2" y)" \
    'BEGIN { printf "%d\n", sqrt((ax - x) ^ 2 + (ay - y) ^ 2) }'
}
# absent NAME SLOT...: none of them is on the map.
absent() {
  local name=$1
  shift
  for slot in "$@"; do
    [ "$(actor "$name" "$slot" hp)" = "-999" ] || fail "$name: actor $slot is on the map: $(cat "$work/$name.json")"
  done
}
# foe NAME SLOT CHARACTER HP NEAR FAR: actor SLOT is that character with
# those hit points, a member of the fight, between NEAR and FAR pixels from
# the hero.
foe() {
  local name=$1 slot=$2 d
  [ "$(actor "$name" "$slot" charId),$(actor "$name" "$slot" hp),$(actor "$name" "$slot" member)" = "$3,$4,1" ] ||
    fail "$name: actor $slot is not character $3 fighting with $4 hit points: $(cat "$work/$name.json")"
  d=$(distance "$name" "$slot")
  [ "$d" -ge "$5" ] && [ "$d" -le "$6" ] || fail "$name: actor $slot stands $d pixels from the hero, not $5 to $6"
}

# mean_colour FILE: the mean red, green and blue of a shot's map colours
# (palette entries 0..127).
mean_colour() {
  local at
  at=$(grep -obUa PLTE "$1" | head -1 | cut -d: -f1)
  od -An -tu1 -v -j $((at + 4)) -N 384 "$1" | tr -s ' ' '\n' | grep -v '^$' |
    awk '{ s[NR % 3] += $1 } END { printf "%d %d %d\n", s[1] / 128, s[2] / 128, s[0] / 128 }'
}

# On the way out nobody waits on the road: the foes are hidden.
play arrival "${trip[@]}" "${outskirts[@]}" "+89 quit"
expect arrival 2 1 102=1 301=0
absent arrival $at_rifleman $at_knifer $at_chief $at_brawler $at_thug

# The bandits: the chief has come over the bridge and his two men out of the
# wood and the meadow, all round the hero; the passer-by and the traveller
# have left the road, and the rifleman's pair still hide.
fight_one ambush "+10 shot $work/ambush.png" "+11 quit"
expect ambush 2 1 102=1 301=2 302=0
foe ambush $at_chief 68 60 40 160
foe ambush $at_brawler 65 70 60 180
foe ambush $at_thug 69 70 60 180
absent ambush $at_traveller $at_passer $at_rifleman $at_knifer
[ "$(hero ambush hp)" = "$(hero arrival hp)" ] || fail "the hero was hurt before the fight"
# The words speak of a moonlit night, and the outskirts are drawn so: dark
# and blue.
read -r red green blue <<<"$(mean_colour "$work/ambush.png")"
[ "$red" -lt 80 ] && [ "$green" -lt 80 ] && [ "$blue" -gt "$red" ] || fail "the ambush is not at night: mean colour $red $green $blue"

# On the way back the rifleman and his knife man fight. The fight is on
# while the last pages are read, and the rifleman shoots from the start:
# his knife man, in the line of fire, may already lie felled by a shot (to
# the invincible hero's setting every blow on a foe kills).
fight_two wayback "+1 quit"
expect wayback 2 2 101=4 102=2 301=3 302=2
foe wayback $at_rifleman 75 60 0 540
[ "$(actor wayback $at_knifer charId)" = 67 ] &&
  { [ "$(actor wayback $at_knifer member)" = 1 ] || [ "$(actor wayback $at_knifer anim)" = 5 ]; } ||
  fail "the knife man neither fights nor fell to a shot: $(cat "$work/wayback.json")"

# A fight left alone is lost: the hero falls (variable 1 becomes 51), play
# ends on the game-over step and the title comes back, where a new game
# starts afresh.
fight_one lost "wait var 1 51 timeout 1500" "wait state 10 timeout 600" "+30 press RETURN" \
  "wait state 20 timeout 600" "+40 quit"
expect lost 1 1
[ "$(field lost battle),$(hero lost hp)" = "0,140" ] || fail "no fresh start after the lost fight: $(cat "$work/lost.json")"

# The invincible hero kills with every blow: Ctrl held, the bandits fall,
# the chief's men with him, and the hero earns 12 for each of the four who
# fought.
settings=$invincible fight_one won "+5 down CONTROL" "wait var 301 3 timeout 1500" "+1 up CONTROL" "+2 quit"
absent won $at_chief $at_brawler $at_thug
[ "$(hero won hp),$(hero won exp),$(field won battle)" = "140,148,0" ] || fail "the won fight: $(cat "$work/won.json")"

# sights FILE...: what the dumps of a fight show, one word each: the
# foes' animations (animN), a foe hurt (fewer hit points than in the first
# dump), holding a place, resting after four
# blows, the hero's animations (heroN), the hero hit (his energy risen), and
# the energy spent (falling from one dump to the next).
sights() {
  awk -v foes=" $at_chief $at_brawler $at_thug " '
    function num(key) { return match($0, "\"" key "\": -?[0-9]+") ? substr($0, RSTART + length(key) + 4, RLENGTH - length(key) - 4) + 0 : "" }
    /"hero":/ {
      print "hero" num("anim")
      if (num("hp") < 140 && num("energy") > 0) print "hit"
      if (followed && num("energy") < energy) print "spent"
      followed = 1; energy = num("energy")
    }
    /"slot":/ && index(foes, " " num("slot") " ") {
      print "anim" num("anim")
      slot = num("slot")
      if (slot in first && num("hp") < first[slot]) print "hurt"
      if (!(slot in first)) first[slot] = num("hp")
      if (num("ring") >= 0 && num("member") == 1) print "place"
      if (num("blowStreak") >= 4) print "rest"
    }' "$@" | sort -u | tr '\n' ' '
}

# Fought for real, the bandits' fight is won by holding Ctrl: the chief
# falls, his men with him, and the story goes on with the hero standing.
fight_one fought "+4 down CONTROL" "wait var 301 3 timeout 1500" "+1 up CONTROL" "+2 quit"
absent fought $at_chief $at_brawler $at_thug
[ "$(hero fought hp)" -gt 0 ] && [ "$(hero fought exp)" = 148 ] || fail "the fought fight: $(cat "$work/fought.json")"

# A real fight, looked at every 5 frames. With Ctrl held, blows land and
# connect into the dash punch (animation 38); the foes take places round the
# hero, double up (4), are knocked down (5), get up (7), guard (22) and roll
# away (26); with the brawl's turns they also rest after a run of four
# blows. Their blows land on the hero, whose energy rises until Z, held
# once it is above a quarter, spends 12 of it on the energy spin (33).
for run in held brawl spin; do
  dumps=()
  for ((q = 5; q <= 380; q += 5)); do dumps+=("+$q dump $work/$run-$((1000 + q)).json"); done
  case $run in
    held) fight_one $run "+4 down CONTROL" "${dumps[@]}" "+381 quit" ;;
    brawl) fight_one $run "${brawl[@]:0:24}" "${dumps[@]}" "+381 quit" ;;
    spin) fight_one $run "+200 down Z" "${dumps[@]}" "+381 quit" ;;
  esac
done
# The dumps of one run are read in frame order, so that the energy can be
# followed from one to the next.
seen=" $(sights "$work"/held-1*.json) $(sights "$work"/brawl-1*.json) $(sights "$work"/spin-1*.json) "
for sight in hurt place rest hit spent hero33 hero38 anim4 anim5 anim7 anim22 anim26; do
  [[ $seen == *" $sight "* ]] || fail "never seen in the fight: $sight (seen:$seen)"
done

echo "e2e fights: ok"
