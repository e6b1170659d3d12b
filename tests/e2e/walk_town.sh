# The hero walks the demo town: Enter on the title starts a new game at the
# town's entry, the arrows walk him in eight directions (diagonals on their
# 5:3 slope), he turns in place one step at a time, and the well and the
# townspeople stop him.
. "$(dirname "$0")/lib.sh"
game="$bin/dalmuri"

# Enter on the title starts a new game; Space closes the two lines of the
# homecoming scene; $s frames after the game has started the hero is the
# player's. Key lines count frames from there: "+$s down RIGHT".
new_game=("wait state 10 timeout 600" "+122 press RETURN" "wait state 20 timeout 600" "+309 press SPACE" "+539 press SPACE")
s=589
# play FRAMES KEY-LINES...: the new game, then the keys, and the end FRAMES
# frames into the game; the state at the end is in $work/s.json.
play() {
  local frames=$1
  shift
  printf '%s\n' "${new_game[@]}" "$@" "+$frames quit" >"$work/keys.txt"
  expect_status 0 "$game" --headless --data "$work/demo" --input "$work/keys.txt" --dump-state "$work/s.json"
}
# hero FIELD: a number of the hero's record in the last state.
hero() { sed -n 's/.*"hero": {\(.*\)}.*/\1/p' "$work/s.json" | tr ',' '\n' | sed -n "s/.*\"$1\": *\(-\?[0-9]*\).*/\1/p"; }
# nearest: the distance from the hero to the nearest other figure, in whole pixels.
nearest() {
  local hx hy
  hx=$(hero x) hy=$(hero y)
  sed -n 's/.*"x": \(-\?[0-9]*\), "y": \(-\?[0-9]*\), "hp": \([0-9]*\).*/\1 \2 \3/p' "$work/s.json" |
    awk -v hx="$hx" -v hy="$hy" 'NR > 0 && $3 > 0 { d = sqrt(($1-hx)^2 + ($2-hy)^2); if (m == "" || d < m) m = d } END { print int(m) }'
}

# A new game: the hero at the town's entry, the townspeople standing about.
play $s
grep -q '"gameState": 20' "$work/s.json" || fail "no game: $(cat "$work/s.json")"
x0=$(hero x) y0=$(hero y)
[ "$(hero hp)" = 140 ] && [ "$(hero mode)" = -1 ] || fail "hero: $(cat "$work/s.json")"
[ "$(grep -c '"charId"' "$work/s.json")" -ge 5 ] || fail "too few townspeople: $(cat "$work/s.json")"
grep -q '"charId": 129' "$work/s.json" || fail "no passer-by figure on the map"

# Right: straight along the row, about six pixels a frame.
play $((s + 45)) "+$s down RIGHT"
[ "$(hero dir)" = 7 ] || fail "walking right faces $(hero dir)"
dx=$(($(hero x) - x0)) dy=$(($(hero y) - y0))
[ "$dx" -ge 150 ] && [ "$dy" -ge -1 ] && [ "$dy" -le 1 ] || fail "walking right moved $dx, $dy"

# Up and right together: the diagonal rises 3 pixels for every 5 across.
play $((s + 45)) "+$s down UP" "+$s down RIGHT"
[ "$(hero dir)" = 6 ] || fail "up-right faces $(hero dir)"
dx=$(($(hero x) - x0)) dy=$((y0 - $(hero y)))
[ "$dx" -ge 100 ] && [ $((3 * dx - 5 * dy)) -ge -8 ] && [ $((3 * dx - 5 * dy)) -le 8 ] || fail "diagonal moved $dx, -$dy"

# Turning round: one step every two frames, clockwise past the front, in place.
last=0
for f in 2 4 6 8 10; do
  play $((s + f)) "+$s down LEFT"
  d=$(hero dir)
  [ $(((d - last + 8) % 8)) -le 1 ] || fail "$f frames in, the turn jumped from $last to $d"
  last=$d
  [ "$d" = 3 ] || [ "$(hero x)" = "$x0" ] || fail "the hero moved while turning"
done
[ "$last" = 3 ] || fail "the turn to the left ended at $last"

# Up: the well in front of the entry stops him; he stays put however long he walks.
play $((s + 60)) "+$s down UP"
y1=$(hero y)
play $((s + 130)) "+$s down UP"
[ "$(hero y)" = "$y1" ] && [ "$y1" -lt "$y0" ] || fail "walking into the well: $y0 -> $y1 -> $(hero y)"

# Up and left: a townsperson stands in the way; the hero stops short of him.
play $((s + 70)) "+$s down UP" "+$s down LEFT"
near=$(nearest)
[ "$near" -ge 19 ] && [ "$near" -le 26 ] || fail "stopped $near pixels from the nearest figure"

# The same keys give the same frames.
play $((s + 60)) "+$s down RIGHT" "+$((s + 55)) shot $work/a.png"
play $((s + 60)) "+$s down RIGHT" "+$((s + 55)) shot $work/b.png"
[ -s "$work/a.png" ] || fail "no frame written"
cmp -s "$work/a.png" "$work/b.png" || fail "two runs with the same keys differ"
# F12 writes the frame on screen into the user's screenshots/ folder, the
# same picture as a --shot of that frame; a second one in the same second
# gets a name of its own. A folder that cannot be written is reported and
# the game goes on.
play $((s + 20)) "+$s down RIGHT" "+$((s + 10)) press F12" "+$((s + 10)) shot $work/a.png" \
  "+$((s + 14)) press F12" "+$((s + 14)) shot $work/b.png"
shots=("$work"/demo/screenshots/dalmuri-*.png)
[ "${#shots[@]}" = 2 ] || fail "screenshots: ${shots[*]}"
matched=$(for f in "${shots[@]}"; do for g in a b; do if cmp -s "$f" "$work/$g.png"; then echo "$g"; fi; done; done | sort | tr -d '\n')
[ "$matched" = ab ] || fail "the screenshots are not the frames on screen ($matched)"
rm -r "$work/demo/screenshots" && touch "$work/demo/screenshots"
play $((s + 10)) "+$((s + 5)) press F12"
expect_err "could not be written"
rm "$work/demo/screenshots"

# The key map: written with the defaults on the first run; a key given to
# "right" walks exactly as the arrow did, and the arrow no longer does; a line
# that will not do is reported with its file and line and the rest holds.
grep -qx 'right = RIGHT, PAD_RIGHT, STICK_RIGHT' "$work/demo/keys.txt" || fail "no default key map: $(cat "$work/demo/keys.txt")"
play $((s + 45)) "+$s down RIGHT"
x_arrow=$(hero x)
printf 'right = H\nbogus line\n' >"$work/demo/keys.txt"
play $((s + 45)) "+$s down H"
[ "$(hero x)" = "$x_arrow" ] && [ "$x_arrow" -gt "$x0" ] || fail "H for right walked to $(hero x), the arrow to $x_arrow"
expect_err "keys.txt:2: expected 'action = KEY [, KEY]'; the line is ignored"
play $((s + 45)) "+$s down RIGHT"
[ "$(hero x)" = "$x0" ] || fail "the arrow still walks right after the remap"
echo "e2e walk town: ok"
