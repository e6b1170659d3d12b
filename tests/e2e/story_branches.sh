# The other branches of the second chapter's choices, each played from the
# title on the keys of walkthrough/part1.keys up to its choice: at the
# ferry, working for the crossing instead of paying, and declining first
# and paying after; at the shrine, the second vow. Each goes on to the
# next point of the story, so the hero is never left stuck.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/story_route.sh"
settings=$invincible
mapfile -t part1 <"$(dirname "$0")/walkthrough/part1.keys"

# at LINE [FROM]: the index of the first line of part1.keys from index FROM
# on that is LINE.
at() {
  local i
  for ((i = ${2:-0}; i < ${#part1[@]}; i++)); do [ "${part1[i]}" = "$1" ] && { echo "$i"; return; }; done
  fail "part1.keys lacks '$1'"
}

# spaces FROM TO: Space every 40 frames from FROM to TO, into $spaces.
spaces() {
  spaces=()
  local t
  for ((t = $1; t <= $2; t += 40)); do spaces+=("+$t press SPACE"); done
}

# To the ferryman's question: the hero walks onto the jetty and the
# ferryman's three pages are read; his three choices are on show.
ferry=$(at "wait var 103 1 timeout 10")
question=$(at "+250 press SPACE" "$ferry")
to_question=("${part1[@]:0:question + 1}")

# Working for it: Left picks "일로 갚겠다"; two pages, and the hero is
# stepped back off the jetty (variable 411 is 1). West along the bank to
# the reeds, where the oar is found (411 is 2); back east and onto the
# jetty, where the ferryman takes it and rows over for nothing: the
# gunmen's fight is on (301 is 2) with the money untouched.
spaces 180 560
play work "${to_question[@]}" "+290 press LEFT" "+300 press RETURN" "+350 press SPACE" "+400 press SPACE" \
  "wait var 411 1 timeout 100" "+60 down LEFT" "+122 up LEFT" "+126 down UP" "+140 up UP" "wait var 411 2 timeout 100" \
  "+40 press SPACE" "+60 down RIGHT" "+128 up RIGHT" "+132 down UP" "+145 up UP" \
  "${spaces[@]}" "wait var 301 2 timeout 200" "+5 quit"
expect work 3 1 402=2 411=2 301=2
[ "$(hero work y)" -lt 540 ] || fail "the hero did not cross: $(hero work x),$(hero work y)"

# Declining: Right picks "그만둔다"; one page, and the hero is stepped back
# off the jetty; walking on again asks again, and the fare is paid.
spaces 720 1000
play decline "${to_question[@]}" "+290 press RIGHT" "+300 press RETURN" "+350 press SPACE" \
  "+400 dump $work/declined.json" "+420 down UP" "+448 up UP" "+480 press SPACE" "+530 press SPACE" "+580 press SPACE" \
  "+630 press RETURN" "+680 press SPACE" "${spaces[@]}" \
  "wait var 301 2 timeout 200" "+5 quit"
expect declined 3 1 2=3 402=0
[ "$(hero declined y)" -gt 760 ] || fail "the declined hero still stands on the jetty: $(hero declined y)"
expect decline 3 1 402=1 301=2
fare=$(($(field work money) - $(field decline money)))
[ "$fare" = 1000 ] || fail "working for the crossing saved $fare won, not the fare of 1000"

# The second vow: Left before each Enter of the shrine's pages picks
# "갚아 주겠다"; the chapter ends the same way, the vow remembered.
shrine=$(at "wait var 104 1 timeout 10")
scouts=$(at "wait var 301 2 timeout 200" "$shrine")
vow=("${part1[@]:0:shrine}")
for line in "${part1[@]:shrine:scouts - shrine}"; do
  [[ $line =~ ^\+([0-9]+)\ press\ RETURN$ ]] && vow+=("+$((BASH_REMATCH[1] - 5)) press LEFT")
  vow+=("$line")
done
end=$(at "+100 dump chapter2.json" "$scouts")
vow+=("${part1[@]:scouts:end - scouts}" "+100 quit")
settings= play vow "${vow[@]}"
expect vow 4 2 400=3 401=2 402=1
echo "e2e story branches: ok"
