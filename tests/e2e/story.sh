# The demo story played from the title: the homecoming scene, the innkeeper's
# three dishes, the grandmother's legend with its flashback in grey, the
# blacksmith's errand, the gate to the outskirts, the bandits' ambush, the
# hammer by the bridge, the rifleman on the way back and the way back to
# town (the keys are in story_route.sh). The fights are won with the
# brawl of story_route.sh; fights.sh looks at the fighting. Each check replays the same keys from the
# start and stops at its own point.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/story_route.sh"

# The story, not the fighting, is tried here: the hero is invincible (the
# second start-up setting), so that every blow of the brawls kills.
settings=$invincible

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
play errand "${to_inn[@]}" "${to_grandmother[@]}" "${to_blacksmith[@]}" "${accept[@]}" "+8 quit"
expect errand 1 3 2=1 101=3
play outside "${trip[@]}" "${outskirts[@]}" "+89 quit"
expect outside 2 1 101=3 102=1 302=0
[ "$(hero outside x),$(hero outside y)" = "900,1240" ] || fail "the hero entered the outskirts at $(hero outside x),$(hero outside y)"

# The hammer by the bridge moves both maps on; the road home ends at the
# town's gate in phase 4, Kang waiting there. Pictures of the way: the inn,
# the legend's flashback, the road and the gate.
play hammer "${trip[@]}" "${outskirts[@]}" "${ambush[@]}" "${bandits_beaten[@]}" "${hammer[@]}" "${rifleman[@]:0:1}" "+28 quit"
expect hammer 2 2 101=4 102=2
[ "$(hero hammer y)" -lt 720 ] || fail "the hero is not by the bridge: $(hero hammer y)"
shots=(inn legend road gate)
home=(
  "${to_inn[@]}" "+709 shot $work/home-inn.png" "${to_grandmother[@]}" "+408 shot $work/home-legend.png"
  "${to_blacksmith[@]}" "${accept[@]}" "${to_gate[@]}" "${outskirts[@]}" "${ambush[@]}" "${bandits_beaten[@]}" "${hammer[@]}"
  "+190 shot $work/home-road.png" "${rifleman[@]}" "${rifleman_beaten[@]}" "${road_home[@]}" "+160 shot $work/home-gate.png")
play home "${home[@]}" "+170 quit"
expect home 1 4 101=4 102=2
[ "$(hero home x),$(hero home y)" = "720,260" ] || fail "the hero came home at $(hero home x),$(hero home y)"
grep -q '"charId": 13, "x": 800, "y": 300' "$work/home.json" || fail "Kang is not waiting by the gate"

# Kang moves the town on to phase 5; the grandmother's story ends the
# chapter: the second begins (variable 400) in the town's phase 6 with the
# outskirts in phase 3, the hero at her door with her money for the ferry
# (1000) and her pancake (item 63).
play ending "${trip[@]}" "${outskirts[@]}" "${ambush[@]}" "${bandits_beaten[@]}" "${hammer[@]}" "${rifleman[@]}" \
  "${rifleman_beaten[@]}" "${road_home[@]}" "${ending[@]}" "+200 quit"
expect ending 1 6 101=6 102=3 400=2 410=1
[ "$(field ending money)" = 4000 ] || fail "the send-off left $(field ending money) won, not 3000 + 1000"
grep -q '"item": 63,' "$work/ending.json" || fail "no pancake for the road: $(grep inventory "$work/ending.json")"
[ "$(hero ending x),$(hero ending y)" = "1060,700" ] || fail "the chapter began at $(hero ending x),$(hero ending y)"

# The same keys give the same state and the same frames.
cp "$work/home.json" "$work/first.json"
for f in "${shots[@]}"; do cp "$work/home-$f.png" "$work/first-$f.png"; done
play home "${home[@]}" "+170 quit"
cmp -s "$work/first.json" "$work/home.json" || fail "two runs end in different states"
for f in "${shots[@]}"; do
  [ "$(sha256sum <"$work/first-$f.png")" = "$(sha256sum <"$work/home-$f.png")" ] || fail "the $f frame differs between runs"
done
echo "e2e story: ok"
