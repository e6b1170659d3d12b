# The inventory and the store in the demo story: the fruit seller's store
# sells two jars of ointment for their price and buys one back at half;
# the inventory eats the last one. In a fight, the inventory takes the
# pistol off and puts it back on, and the hero fires it. The sword the
# story gives is worn and drawn in the next fight.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/story_route.sh"

money() { field "$1" money; }
rows() { sed -n 's/^  "inventory": \[\(.*\)\],$/\1/p' "$work/$1.json" | grep -o '{[^}]*}' | wc -l; }

# After the inn's first dish, east along the street to the fruit seller,
# whose page ends in a choice: the first, his store. Buy: the second of the
# goods (300 원), asked and taken twice; sell: the one row offered, yes,
# sold; then the store is left and the inventory (I) eats the other.
to_seller=("+28 down RIGHT" "+88 up RIGHT" "+90 down UP" "+94 up UP" "+98 press SPACE" "+160 press SPACE"
  "+210 press RETURN")
buy_two=("+255 press RETURN" "+265 press DOWN" "+275 press RETURN" "+285 press RETURN" "+295 press RETURN"
  "+305 press RETURN" "+315 dump $work/bought.json" "+320 press ESCAPE")
sell_one=("+330 press DOWN" "+340 press RETURN" "+350 press LEFT" "+360 press RETURN" "+370 dump $work/sold.json"
  "+375 press RETURN" "+385 press ESCAPE" "+395 press RETURN")
play store "${to_inn[@]}" "+709 press RETURN" "+769 press SPACE" "wait var 302 1 timeout 300" "${to_seller[@]}" \
  "+245 dump $work/browsing.json" "${buy_two[@]}" "${sell_one[@]}" "+405 press I" "+415 press RETURN" "+425 quit"
[ "$(money browsing)" -gt 600 ] || fail "not enough money to shop: $(money browsing)"
[ $(($(money browsing) - $(money bought))) = 600 ] && [ "$(rows bought)" = 2 ] ||
  fail "two for 300 each: $(money browsing) then $(money bought), $(rows bought) rows"
[ $(($(money sold) - $(money bought))) = 150 ] && [ "$(rows sold)" = 1 ] ||
  fail "sold for half: $(money bought) then $(money sold), $(rows sold) rows"
[ "$(rows store)" = 0 ] && [ "$(money store)" = "$(money sold)" ] || fail "the last jar was not used: $(cat "$work/store.json")"

# With the pistol worn (--equip 9) in the bandits' fight: Enter on its row
# takes it off (bare hands), Enter again puts it on, and held Ctrl fires it.
equip=9 fight_one pistol "+5 press I" "+15 press RETURN" "+20 dump $work/off.json" "+25 press RETURN" \
  "+30 dump $work/on.json" "+35 press I" "+40 down CONTROL" "+100 quit"
[ "$(field off weaponKind)" = 0 ] && [ "$(field on weaponKind)" = 3 ] ||
  fail "the pistol did not come off and go back on: $(field off weaponKind), $(field on weaponKind)"
grep -q '"weapon": {"row": 0, "uses": [0-5]}' "$work/pistol.json" || fail "the pistol was not fired: $(cat "$work/pistol.json")"
# The bandit chief's sword, given when his fight is won (the hero now in
# the form that wears equipment): worn from the inventory before the bridge,
# it is drawn in the rifleman's fight.
settings=$invincible play sword "${trip[@]}" "${outskirts[@]}" "${ambush[@]}" "${bandits_beaten[@]}" "+2 press I" \
  "+8 press RETURN" "+14 press I" "${hammer[@]}" "${rifleman[@]}" "+30 quit"
grep -q '"item": 4, "uses": [0-9]*, "equipped": 1' "$work/sword.json" && [ "$(field sword weaponKind)" = 1 ] ||
  fail "the chief's sword is not drawn in the second fight: $(cat "$work/sword.json")"
echo "e2e panels: ok"
