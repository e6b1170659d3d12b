# A recorded run replays frame for frame: the whole demo story, recorded
# headless with its hundreds of key events, played back gives the same
# state and the same pictures at every checked frame. Then the harness's
# own rules: frame counts, pictures that cannot be written or never come,
# and recordings that end early or are no recordings at all.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/story_route.sh"
settings=$invincible

story=("${trip[@]}" "${outskirts[@]}" "${ambush[@]}" "${bandits_beaten[@]}" "${hammer[@]}" "${rifleman[@]}"
  "${rifleman_beaten[@]}" "${road_home[@]}" "${ending[@]}")
# Each key press of the story also dumps the state as it happens.
keys=() n=0
for line in "${story[@]}"; do
  keys+=("$line")
  if [[ $line =~ ^(\+[0-9]+)\ press ]]; then
    keys+=("${BASH_REMATCH[1]} dump $work/rec-$n.json")
    n=$((n + 1))
  fi
done
[ "$(printf '%s\n' "${story[@]}" | grep -c -E 'press|down|up')" -ge 200 ] || fail "too few key events in the story"
shots=()
for f in 300 900 1500 2400 3600 5200 7000 9000 11000 13000; do shots+=(--shot "$f:$work/rec-f$f.png"); done
printf '%s\n' "${keys[@]}" "+200 quit" >"$work/story.keys"
expect_status 0 "$game" --headless --data "$work/demo" --settings "$settings" --input "$work/story.keys" \
  --record "$work/story.run" "${shots[@]}" --dump-state "$work/rec-end.json"
grep -q '"410": 1' "$work/rec-end.json" || fail "the recorded run did not reach the second chapter"

# The replay: no keys of its own, only the same dumps at the frames the
# recorded run wrote them.
: >"$work/replay.keys"
for ((k = 0; k < n; k++)); do
  echo "$(field "rec-$k" frames) dump $work/play-$k.json" >>"$work/replay.keys"
done
expect_status 0 "$game" --headless --data "$work/demo" --settings "$settings" --input "$work/replay.keys" \
  --replay "$work/story.run" "${shots[@]//rec-/play-}" --dump-state "$work/play-end.json"
[ -s "$work/rec-end.json" ] && cmp -s "$work/rec-end.json" "$work/play-end.json" ||
  fail "the replay ends elsewhere: $(diff "$work/rec-end.json" "$work/play-end.json" | head -5)"
for ((k = 0; k < n; k++)); do
  cmp -s "$work/rec-$k.json" "$work/play-$k.json" ||
    fail "dump $k (frame $(field "rec-$k" frames)) differs: $(diff "$work/rec-$k.json" "$work/play-$k.json" | head -5)"
done
for f in 300 900 1500 2400 3600 5200 7000 9000 11000 13000; do
  [ -s "$work/rec-f$f.png" ] || continue
  cmp -s "$work/rec-f$f.png" "$work/play-f$f.png" || fail "frame $f differs in the replay"
done
[ "$n" -ge 50 ] || fail "only $n dumps compared"

# A recording cut short: the replay says where it ends and goes on live,
# which headless means the run ends as its input is used up.
head -c $(($(stat -c %s "$work/story.run") / 2)) "$work/story.run" >"$work/half.run"
expect_status 0 "$game" --headless --data "$work/demo" --settings "$settings" --replay "$work/half.run" \
  --dump-state "$work/half.json"
expect_err "replay of $work/half.run stops at frame"
expect_err "input is live from here"
[ "$(field half frames)" -lt "$(field rec-end frames)" ] || fail "the cut replay ran on: $(field half frames) frames"
# Not a recording, or one of another format.
echo "keys" >"$work/bad.run"
expect_status 2 "$game" --headless --data "$work/demo" --replay "$work/bad.run"
expect_err "is not a recording of this game"
printf 'DALMURI-RUN\x09' >"$work/future.run"
expect_status 2 "$game" --headless --data "$work/demo" --replay "$work/future.run"
expect_err "was recorded by another version of the game"
expect_status 2 "$game" --headless --data "$work/demo" --record "$work/a.run" --replay "$work/story.run"
expect_err "exclude each other"

# The frame harness.
for bad in 0 -3; do
  expect_status 2 "$game" --headless --data "$work/demo" --frames "$bad"
  expect_err "is not a frame number from 1"
done
expect_status 0 "$game" --headless --data "$work/demo" --frames 120 --dump-state "$work/f.json"
[ "$(field f frames)" = 120 ] || fail "--frames 120 dumped $(field f frames) frames"
# Stopped while a script waits (the homecoming scene's first line is on show).
printf "%s\n" "wait state 10 timeout 600" "+122 press RETURN" "wait state 20 timeout 600" "+300 quit" >"$work/scene.keys"
expect_status 0 "$game" --headless --data "$work/demo" --input "$work/scene.keys" --dump-state "$work/scene.json"
stop=$(($(field scene frames) - 5))
expect_status 0 "$game" --headless --data "$work/demo" --input "$work/scene.keys" --frames "$stop" --dump-state "$work/scene.json"
[ "$(field scene frames)" = "$stop" ] || fail "--frames $stop dumped $(field scene frames) frames"
expect_status 1 "$game" --headless --data "$work/demo" --frames 30 --shot 10:"$work/no-such-dir/x.png"
expect_err "cannot write $work/no-such-dir/x.png"
expect_status 0 "$game" --headless --data "$work/demo" --frames 30 --shot 40:"$work/late.png"
expect_err "warning: --shot 40:$work/late.png was not written: the run ended after 30 frames"
# Without --frames a headless run ends when its input is used up.
expect_status 0 timeout 60 "$game" --headless --data "$work/demo" --dump-state "$work/none.json"
printf '%s\n' "wait state 10 timeout 600" "+5 press RETURN" >"$work/short.keys"
expect_status 0 timeout 60 "$game" --headless --data "$work/demo" --input "$work/short.keys" --dump-state "$work/short.json"
echo "e2e replay: ok"
