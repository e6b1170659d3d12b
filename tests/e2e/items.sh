# What the demo's fights leave and what their guns do: fallen foes leave
# drops that the hero walks over and takes, and that the battle's end
# sweeps away; the rifleman's shots fly at the hero; the hero armed with a
# long gun (through --equip) fires until it is used up.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/story_route.sh"

# drops NAME: the drops lying in the dump, one "x y lifetime kind value" a line.
drops() {
  sed -n 's/^  "drops": \[\(.*\)\],$/\1/p' "$work/$1.json" | grep -o '{[^}]*}' |
    sed 's/[^0-9 -]//g; s/  */ /g; s/^ //' | cut -d' ' -f2-
}
# slot NAME SLOT KEY: a number of equipment slot SLOT (weapon, gear, wear)
# in the dump, empty when the slot is.
slot() { sed -n "s/.*\"$2\": {\"row\": \(-\?[0-9]*\), \"uses\": \(-\?[0-9]*\)}.*/\1 \2/p" "$work/$1.json" | cut -d' ' -f"$3"; }

# The invincible hero's jabs fell the three bandits at once; each blinks,
# then leaves a drop where it lay (its first frames spent blinking). A few
# steps north take the coins lying within reach, with their message; the
# battle's end sweeps the rest away.
settings=$invincible fight_one loot "+5 down CONTROL" "+40 up CONTROL" "+44 dump $work/fallen.json" "+45 down UP" \
  "+55 up UP" "+56 dump $work/taken.json" "+60 shot $work/taken.png" "+250 dump $work/swept.json" "+251 quit"
[ "$(drops fallen | wc -l)" = 3 ] || fail "three bandits, not three drops: $(cat "$work/fallen.json")"
drops fallen | while read -r x y lifetime kind value; do
  [ "$lifetime" -gt 300 ] && [ "$lifetime" -lt 400 ] || fail "a fresh drop with $lifetime frames left"
  [ "$kind" = 0 ] && { [ "$value" = 20 ] || { [ "$value" -ge 4 ] && [ "$value" -le 13 ]; }; } ||
    [ "$kind" = 3 ] || [ "$kind" = 4 ] || fail "a drop of kind $kind, row $value: not money, food, medicine or a weapon"
done
gained=$(($(field taken money) - $(field fallen money)))
[ "$(drops taken | wc -l)" = 2 ] && [ "$gained" -ge 150 ] && [ "$gained" -le 500 ] ||
  fail "the coins were not taken ($gained 원): $(cat "$work/taken.json")"
[ "$(field swept battle)" = 0 ] && [ -z "$(drops swept)" ] || fail "drops outlived the battle: $(cat "$work/swept.json")"

# The rifleman on the way back fires: shots of slot 4 fly, and one knocks
# the (invincible) hero down with a heavy blow.
dumps=()
for ((q = 5; q <= 300; q += 5)); do dumps+=("+$q dump $work/gun-$((1000 + q)).json"); done
fight_two gun "${dumps[@]}" "+301 quit"
grep -q '"owner": 4' "$work"/gun-1*.json || fail "the rifleman never fired"
grep -q '"hero": {[^}]*"anim": 5,' "$work"/gun-1*.json || fail "no shot struck the hero"

# Armed with a long gun and a white hanbok, the hero holds Ctrl: each shot
# spends a round; after the sixth the gun is used up and gone from the
# inventory, and the hero fights on bare-handed. The garment takes the
# bandits' blows.
dumps=()
for ((q = 5; q <= 200; q += 5)); do dumps+=("+$q dump $work/armed-$((1000 + q)).json"); done
equip=11,40 fight_one armed "+4 down CONTROL" "${dumps[@]}" "+201 quit"
[ "$(slot armed-1005 weapon 2)" = 6 ] && [ "$(field armed-1005 weaponKind)" = 2 ] ||
  fail "the hero does not hold the long gun: $(cat "$work/armed-1005.json")"
grep -q '"owner": 0' "$work"/armed-1*.json || fail "the hero never fired"
[ -z "$(slot armed-1200 weapon 2)" ] && [ "$(field armed-1200 weaponKind)" = 0 ] ||
  fail "the gun was not used up: $(cat "$work/armed-1200.json")"
grep -q '"category": 1' "$work/armed-1200.json" && fail "the used-up gun is still carried"
[ "$(slot armed-1200 wear 2)" -lt 20 ] || fail "the garment took no blow"

echo "e2e items: ok"
