# The demo story played from the title: the homecoming scene, the innkeeper's
# three dishes, the grandmother's legend with its flashback in grey, the
# blacksmith's errand, the gate to the outskirts, the hammer by the bridge
# and the way back to town. Each check replays the same keys from the start
# and stops at a fixed frame.
. "$(dirname "$0")/lib.sh"
game="$bin/dalmuri"

# Enter starts a new game; Space closes the two lines of the homecoming
# scene; the hero walks round the old man to the inn and asks for food.
to_inn=(
  "160 press RETURN" "470 press SPACE" "700 press SPACE"
  "740 down LEFT" "775 up LEFT" "777 down UP" "800 up UP"
  "802 down LEFT" "824 up LEFT" "826 down UP" "834 up UP" "840 press SPACE")
# The first dish; then east along the street to the grandmother, whose
# story runs over seven pages, two of them in grey.
to_grandmother=(
  "870 press RETURN" "930 press SPACE" "960 down RIGHT" "1060 up RIGHT" "1062 down UP" "1066 up UP"
  "1070 press SPACE" "1130 press SPACE" "1190 press SPACE" "1250 press SPACE" "1310 press SPACE"
  "1370 press SPACE" "1430 press SPACE" "1490 press SPACE" "1565 press SPACE")
# On to the forge: Kang greets the hero, then asks his question.
to_blacksmith=("1600 down RIGHT" "1636 up RIGHT" "1638 down UP" "1642 up UP" "1646 press SPACE" "1700 press SPACE")
accept=("1740 press RETURN" "1790 press SPACE")
decline=("1730 press LEFT" "1740 press RETURN" "1790 press SPACE")
# Back west and up the high street into the gate.
to_gate=("1830 down LEFT" "1920 up LEFT" "1925 down UP" "2030 up UP" "2075 press SPACE")
# Out of the gate; up the road to the bridge; the hammer; down the road home.
outskirts=(
  "2125 press SPACE" "2245 press SPACE" "2260 down UP" "2360 up UP"
  "2460 press SPACE" "2510 press SPACE" "2560 press SPACE" "2600 down DOWN" "2730 up DOWN")
# Kang reads the writing on the hammer (four pages); down the high street
# (the well catches the hero's eye on the way) to the grandmother, who tells
# the end of the chapter.
ending=(
  "2905 press SPACE" "2910 down RIGHT" "2914 up RIGHT" "2920 press SPACE" "2970 press SPACE" "3020 press SPACE"
  "3070 press SPACE" "3120 press SPACE" "3150 down DOWN" "3232 up DOWN" "3245 press SPACE" "3260 down RIGHT"
  "3322 up RIGHT" "3324 down UP" "3328 up UP" "3332 press SPACE" "3380 press SPACE" "3430 press SPACE"
  "3480 press SPACE" "3600 press SPACE")

# play NAME FRAMES [SHOT-FRAME...] -- KEY-LINES...: the dump is $work/NAME.json,
# the shots $work/NAME-F.png.
play() {
  local name=$1 frames=$2 shots=()
  shift 2
  while [ "$1" != -- ]; do shots+=(--shot "$1:$work/$name-$1.png"); shift; done
  shift
  printf '%s\n' "$@" >"$work/$name.keys"
  expect_status 0 "$game" --headless --data "$work/demo" --input "$work/$name.keys" --frames "$frames" \
    "${shots[@]}" --dump-state "$work/$name.json"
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
play inn 960 -- "${to_inn[@]}" "870 press RETURN" "930 press SPACE"
expect inn 1 1 2=1 302=1 101=1

# The legend: the flashback is shown in grey, the town in colour; the
# grandmother moves the town on to phase 2 (the loaded bundle stays until
# the next load).
play legend 1600 1340 1555 -- "${to_inn[@]}" "${to_grandmother[@]}"
expect legend 1 2 101=2 302=1
[ "$(grey_entries "$work/legend-1340.png")" -gt 128 ] || fail "the flashback is not grey"
[ "$(grey_entries "$work/legend-1555.png")" -lt 64 ] || fail "the colours did not come back after the flashback"

# Kang's question: the second answer leaves the errand for later, and the
# gatekeeper sends the hero back from the gate.
play declined 2110 -- "${to_inn[@]}" "${to_grandmother[@]}" "${to_blacksmith[@]}" "${decline[@]}" "${to_gate[@]}"
expect declined 1 2 2=2 101=2
[ "$(hero declined y)" -gt 230 ] || fail "the gatekeeper let the hero through: $(cat "$work/declined.json")"

# The first answer: the errand (phase 3), and the gate leads to the
# outskirts in their first phase, the hero on the road from the town.
trip=("${to_inn[@]}" "${to_grandmother[@]}" "${to_blacksmith[@]}" "${accept[@]}" "${to_gate[@]}")
play errand 1800 -- "${to_inn[@]}" "${to_grandmother[@]}" "${to_blacksmith[@]}" "${accept[@]}"
expect errand 1 3 2=1 101=3
play outside 2250 -- "${trip[@]}" "2125 press SPACE"
expect outside 2 1 101=3 102=1 302=0
[ "$(hero outside x),$(hero outside y)" = "900,1240" ] || fail "the hero entered the outskirts at $(hero outside x),$(hero outside y)"

# The hammer by the bridge moves both maps on; the road home ends at the
# town's gate in phase 4, Kang waiting there.
play hammer 2590 -- "${trip[@]}" "${outskirts[@]:0:7}"
expect hammer 2 2 101=4 102=2
[ "$(hero hammer y)" -lt 720 ] || fail "the hero is not by the bridge: $(hero hammer y)"
play home 2900 870 1340 2455 2890 -- "${trip[@]}" "${outskirts[@]}"
expect home 1 4 101=4 102=2
[ "$(hero home x),$(hero home y)" = "720,260" ] || fail "the hero came home at $(hero home x),$(hero home y)"
grep -q '"charId": 13, "x": 800, "y": 300' "$work/home.json" || fail "Kang is not waiting by the gate"

# Kang moves the town on to phase 5; the grandmother's story ends the
# chapter (variable 304 remembers it for this visit).
play ending 3640 -- "${trip[@]}" "${outskirts[@]}" "${ending[@]}"
expect ending 1 5 101=5 102=2 304=1

# The same keys give the same state and the same frames.
cp "$work/home.json" "$work/first.json"
for f in 870 1340 2455 2890; do cp "$work/home-$f.png" "$work/first-$f.png"; done
play home 2900 870 1340 2455 2890 -- "${trip[@]}" "${outskirts[@]}"
cmp -s "$work/first.json" "$work/home.json" || fail "two runs end in different states"
for f in 870 1340 2455 2890; do
  [ "$(sha256sum <"$work/first-$f.png")" = "$(sha256sum <"$work/home-$f.png")" ] || fail "frame $f differs between runs"
done
echo "e2e story: ok"
