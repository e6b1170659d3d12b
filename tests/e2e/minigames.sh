# The mini-games played from where the demo story offers them: each run
# starts a new game and walks to the game's trigger.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/story_route.sh"

# plte FILE: the palette of a screenshot, as hex.
plte() {
  local at
  at=$(grep -obUa PLTE "$1" | head -1 | cut -d: -f1)
  od -An -tx1 -v -j $((at + 4)) -N 768 "$1" | tr -d ' \n'
}

# lit FILE X0 Y0 X1 Y1: how many pixels of the screenshot's box are white
# (palette entry 255), as the game's words are.
lit() {
  python3 - "$@" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
width, height = struct.unpack(">II", data[16:24])
raw, at = b"", 8
while at < len(data):
    n, kind = struct.unpack(">I4s", data[at:at + 8])
    if kind == b"IDAT":
        raw += data[at + 8:at + 8 + n]
    at += 12 + n
raw = zlib.decompress(raw)
rows, prev = [], bytearray(width)
for y in range(height):
    f, line = raw[y * (width + 1)], bytearray(raw[y * (width + 1) + 1:(y + 1) * (width + 1)])
    for x in range(width):
        a = line[x - 1] if x else 0
        b, c = prev[x], prev[x - 1] if x else 0
        if f == 1: line[x] = (line[x] + a) & 255
        elif f == 2: line[x] = (line[x] + b) & 255
        elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
x0, y0, x1, y1 = map(int, sys.argv[2:6])
print(sum(rows[y][x] == 255 for y in range(y0, y1) for x in range(x0, x1)))
PY
}

# The homecoming's two pages, then west along the high street to the
# stranger by the inn, who says his page and lays out his bowls (the town's
# own look shot just before).
to_stranger=(
  "wait state 10 timeout 600" "+122 press RETURN" "wait state 20 timeout 600"
  "+309 press SPACE" "+539 press SPACE" "+579 down LEFT" "+614 up LEFT" "+616 down UP" "+639 up UP"
  "+641 down LEFT" "+672 up LEFT" "+674 down UP" "+686 up UP" "+688 down LEFT" "+690 up LEFT"
  "+692 shot $work/town.png" "+694 press SPACE" "+760 press SPACE")
# Enter twice: the offer, then the bet; the shuffle is over long before
# frame 2200.
bet=("+800 press RETURN" "+820 press RETURN")
# The way out: Enter on the offer, Right to "그냥가자 !", Enter; the
# stranger's word on the bet, one page.
leave=("+2250 press RETURN" "+2260 press RIGHT" "+2270 press RETURN" "+2310 press SPACE")

# A new game has 3000 won. Whichever bowl is taken, the bet is 500 won, and
# the ball is under exactly one of the three.
wins=0
for bowl in 1 2 3; do
  moves=()
  for ((k = 1; k < bowl; k++)); do moves+=("+$((2200 + 5 * k)) press RIGHT"); done
  play "bowl$bowl" "${to_stranger[@]}" "${bet[@]}" "${moves[@]}" "+2220 press RETURN" "${leave[@]}" \
    "+2340 shot $work/after$bowl.png" "+2350 quit"
  case "$(field "bowl$bowl" money)" in
    3500) wins=$((wins + 1)) ;;
    2500) ;;
    *) fail "bowl $bowl: the money is $(field "bowl$bowl" money), not 3000 +- 500" ;;
  esac
  [ "$(plte "$work/after$bowl.png")" = "$(plte "$work/town.png")" ] || fail "bowl $bowl: the town's palette is not back"
  [ "$(field "bowl$bowl" gameState)" = 20 ] || fail "bowl $bowl: play did not go on after the game"
done
[ "$wins" = 1 ] || fail "$wins of the three bowls won"

# Escape in the middle of the shuffle leaves at once, with the town's own
# palette back and the money untouched; the Escape opens no system menu.
play bowl_escape "${to_stranger[@]}" "${bet[@]}" "+850 press ESCAPE" "+900 shot $work/escaped.png" "+910 quit"
[ "$(field bowl_escape money)" = 3000 ] || fail "leaving the shuffle cost $(field bowl_escape money)"
[ "$(plte "$work/escaped.png")" = "$(plte "$work/town.png")" ] || fail "Escape left the game's palette on"
[ "$(field bowl_escape gameState)" = 20 ] || fail "Escape in the game reached play as $(field bowl_escape gameState)"

# The grandfather by the well: a step west, a turn north, his two pages,
# then his slate. One Space lets both sums fall; each further Space turns
# the symbol on; everything has landed by frame 1150. Whatever the digits,
# exactly one of the three symbols is right, and its verdict is the longer
# line.
to_grandfather=(
  "wait state 10 timeout 600" "+122 press RETURN" "wait state 20 timeout 600"
  "+309 press SPACE" "+539 press SPACE" "+579 down LEFT" "+600 up LEFT" "+602 down UP" "+604 up UP"
  "+615 press SPACE" "+680 press SPACE" "+740 press SPACE" "+780 press SPACE")
for choice in 0 1 2; do
  turns=()
  for ((k = 1; k <= choice; k++)); do turns+=("+$((790 + 10 * k)) press SPACE"); done
  play "sums$choice" "${to_grandfather[@]}" "${turns[@]}" "+1150 shot $work/sums$choice.png" \
    "+1160 press ESCAPE" "+1200 shot $work/sums_after$choice.png" "+1210 quit"
  [ "$(plte "$work/sums_after$choice.png")" = "$(plte "$work/town.png")" ] || fail "the sums game left its palette on"
  verdict[choice]=$(lit "$work/sums$choice.png" 186 60 600 90)
done
read -r shortest middle longest <<<"$(printf '%s\n' "${verdict[@]}" | sort -n | tr '\n' ' ')"
[ "$shortest" -gt 0 ] && [ "$shortest" = "$middle" ] && [ "$longest" -gt "$middle" ] ||
  fail "verdicts of ${verdict[*]} lit pixels: not one right and two wrong"

# The fruit seller's goblins: his page, then the second choice. Swinging
# every 30 frames where the player stands hits some goblins, far fewer
# than 25, each with its knock (sound 11); when the 25 seconds are out the
# seller's word on the loss waits for Space, and variable 2 is as the
# script left it (0): no win.
to_seller=(
  "wait state 10 timeout 600" "+122 press RETURN" "wait state 20 timeout 600"
  "+309 press SPACE" "+539 press SPACE" "+579 down RIGHT" "+596 up RIGHT" "+598 down UP" "+614 up UP"
  "+620 press SPACE" "+680 press SPACE" "+710 press RIGHT" "+720 press RETURN")
swings=()
for ((t = 740; t < 1700; t += 30)); do swings+=("+$t press SPACE"); done
play goblins "${to_seller[@]}" "${swings[@]}" "+1000 shot $work/goblins.png" "+1990 shot $work/goblins_after.png" \
  "+2000 press SPACE" "+2040 quit"
grep -q " effect 11 320 240 0$" "$work/goblins.log" || fail "no goblin was hit"
[ "$(var goblins 2)" = "" ] && [ "$(var goblins 305)" = "" ] || fail "a lost swatting game counted as won"
[ "$(plte "$work/goblins_after.png")" = "$(plte "$work/town.png")" ] || fail "the swatting game left its palette on"
[ "$(lit "$work/goblins_after.png" 0 0 640 420)" -gt 100 ] || fail "the seller says nothing after the game"

# Boram's chickens: he wanders, and 130 frames into the game he passes just
# east of the hero, who turns to him. His page, then the first choice.
# Standing still for the 50 seconds catches nothing: Boram's word on the
# loss waits for Space, variable 2 is as the script left it (0) and no win
# is remembered.
to_boram=(
  "wait state 10 timeout 600" "+122 press RETURN" "wait state 20 timeout 600"
  "+309 press SPACE" "+539 press SPACE" "+670 down RIGHT" "+672 up RIGHT" "+680 press SPACE" "+760 press SPACE"
  "+800 press RETURN")
play chickens "${to_boram[@]}" "+900 shot $work/chickens.png" "+2000 shot $work/chickens_after.png" "+2010 press SPACE" "+2050 quit"
[ "$(var chickens 2)" = "" ] && [ "$(var chickens 306)" = "" ] || fail "a lost catching game counted as won"
[ "$(plte "$work/chickens.png")" != "$(plte "$work/town.png")" ] || fail "the yard is not in the game's palette"
[ "$(plte "$work/chickens_after.png")" = "$(plte "$work/town.png")" ] || fail "the catching game left its palette on"
[ "$(lit "$work/chickens_after.png" 0 0 640 420)" -gt 100 ] || fail "Boram says nothing after the game"

# Won games: a fixed script cannot win these (the figures and chickens go
# where the dice send them), so minigame_player plays each from the same
# route, seeing the game as it runs, and writes the keys it pressed; the
# game itself then plays that script. A player that meets an unlucky game
# waits a moment at its start and plays another. Winning sets variable 2
# to 1, and the script remembers the win.
# won NAME KIND ROUTE...: the player's winning script for the KIND game along ROUTE, played.
won() {
  local name=$1 kind=$2 idle
  shift 2
  printf '%s\n' "$@" | sed 's/ timeout [0-9]*$//' >"$work/$name.route"
  local status=1
  for idle in 0 10 20 30 40; do
    set +e
    "$bin/minigame_player" "$work/demo" "$kind" "$work/$name.route" "$work/$name.won" "$idle" 2>"$work/err"
    status=$?
    set -e
    [ "$status" = 1 ] || break  # 1: lost, try another game
  done
  [ "$status" = 0 ] || { cat "$work/err" >&2; fail "the player did not win the $kind game"; }
  mapfile -t keys <"$work/$name.won"
  play "$name" "${keys[@]}" "wait var 2 1 timeout 400" "+40 shot $work/$name.png" "+60 press SPACE" "+120 quit"
}
won goblins_won swatting "${to_seller[@]}"
[ "$(grep -c " effect 11 320 240 0$" "$work/goblins_won.log")" = 25 ] || fail "not 25 goblins knocked"
[ "$(var goblins_won 305)" = 1 ] || fail "the seller forgot the won swatting game"
won chickens_won catching "${to_boram[@]}"
[ "$(var chickens_won 306)" = 1 ] || fail "Boram forgot the won catching game"
