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
# The way out: Enter on the offer, Right to "그냥가자 !", Enter.
leave=("+2250 press RETURN" "+2260 press RIGHT" "+2270 press RETURN")

# A new game has 3000 won. Whichever bowl is taken, the bet is 500 won, and
# the ball is under exactly one of the three.
wins=0
for bowl in 1 2 3; do
  moves=()
  for ((k = 1; k < bowl; k++)); do moves+=("+$((2200 + 5 * k)) press RIGHT"); done
  play "bowl$bowl" "${to_stranger[@]}" "${bet[@]}" "${moves[@]}" "+2220 press RETURN" "${leave[@]}" \
    "+2300 shot $work/after$bowl.png" "+2310 quit"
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
