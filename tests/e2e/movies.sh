# Movies: the opening with movies on (its pictures change as the moon rises,
# its sound is heard, the title follows), Escape during it, a story
# movie with movies on and the logo in its place with them off, and
# damaged movie files, which go on to the title.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/story_route.sh"

# run NAME ARGS...: a headless run; the dump is $work/NAME.json, the sound
# log $work/NAME.log.
run() {
  local name=$1
  shift
  expect_status 0 "$game" --headless --data "$work/demo" --dump-state "$work/$name.json" --sound-log "$work/$name.log" "$@"
}
# audio_frames NAME: the frames at which the movie's sound was queued.
audio_frames() { sed -n 's/^\([0-9]*\) movie-audio [0-9]*$/\1/p' "$work/$1.log"; }
sum() { sha256sum <"$1" | cut -d' ' -f1; }
state_is() { [ "$(field "$1" gameState)" = "$2" ] || fail "$1: game state $(field "$1" gameState), expected $2"; }

# keys NAME LINES...: the input script $work/NAME.keys.
keys() {
  local name=$1
  shift
  printf '%s\n' "$@" >"$work/$name.keys"
}

# The opening is 333 pictures long; the title follows it (a wait that is
# not met fails the run).
keys opening "25 shot $work/o1.png" "150 shot $work/o2.png" "300 shot $work/o3.png" "wait state 10 timeout 400" "+5 quit"
run opening --movies --input "$work/opening.keys"
[ "$(sum "$work/o1.png")" != "$(sum "$work/o2.png")" ] && [ "$(sum "$work/o2.png")" != "$(sum "$work/o3.png")" ] ||
  fail "the opening's pictures do not change"
[ "$(audio_frames opening | wc -l)" -ge 50 ] || fail "the opening's sound is not heard"
[ "$(audio_frames opening | tail -1)" -ge 320 ] && [ "$(audio_frames opening | tail -1)" -le 334 ] ||
  fail "the opening's sound does not last as long as its pictures"
keys playing "300 dump $work/playing-300.json" "301 quit"
run playing --movies --input "$work/playing.keys"
state_is playing-300 2

# Escape skips the opening at once; the title follows.
keys escape "20 press ESCAPE" "wait state 10 timeout 5" "+5 quit"
run escape --movies --input "$work/escape.keys"
[ "$(audio_frames escape | tail -1)" -le 21 ] || fail "the opening's sound goes on after Escape"

# Without movies the program starts at the logo.
keys plain "10 dump $work/plain-10.json" "wait state 10 timeout 100" "+5 quit"
run plain --input "$work/plain.keys"
state_is plain-10 1
[ -z "$(audio_frames plain)" ] || fail "a movie played with movies off"

# A story movie: PlayMovie(1) closes play, the movie plays on the black
# screen and the title follows; with movies off, the logo and the title.
# The story plays it at its very end, so here the homecoming scene of a
# new game is a script that plays it at once.
printf '%s\n' "@Arrived" "  PlayMovie(1)" "end" "@EveryFrame" "end" "@MapStart" "end" '#include "town.zi"' \
  >"$work/demo/SCRIPT/movie.z"
expect_status 0 "$bin/dalmuri-pack" bundle --root "$work/demo" 1 1 --script "$work/demo/SCRIPT/movie.z"
route=("wait state 10 timeout 600" "+122 press RETURN" "wait state 20 timeout 600")
keys ending "${route[@]}" "wait state 2 timeout 100" "+150 shot $work/e1.png" "+170 shot $work/e2.png" \
  "wait state 10 timeout 400" "+5 quit"
run ending --movies --input "$work/ending.keys"
[ "$(sum "$work/e1.png")" != "$(sum "$work/e2.png")" ] || fail "the story's movie does not move"
[ "$(audio_frames ending | wc -l)" -ge 30 ] || fail "the story's movie's sound is not heard"
keys no-movie "${route[@]}" "wait state 1 timeout 200" "wait state 10 timeout 400" "+5 quit"
run no-movie --input "$work/no-movie.keys"
[ -z "$(audio_frames no-movie)" ] || fail "a movie played with movies off"

# Damaged openings: cut short, random bytes, missing. Each goes on to the
# title; what cannot be opened is named.
visual=$work/demo/VISUAL
cp "$visual/v00.avi" "$work/whole.avi"
keys title "wait state 10 timeout 400" "+5 quit"
head -c 200000 "$work/whole.avi" >"$visual/v00.avi"
run cut --movies --input "$work/title.keys"
awk 'BEGIN { srand(7); for (i = 0; i < 100000; i++) printf "%c", 1 + int(rand() * 255) }' >"$visual/v00.avi"
run random --movies --input "$work/title.keys"
expect_err "v00.avi: cannot play the movie"
rm "$visual/v00.avi"
run missing --movies --input "$work/title.keys"
expect_err "v00.avi: cannot play the movie"
echo "e2e movies: ok"
