# What the game plays and when, read from the sound log: the title's music
# and the menus' sounds, the town's crowd and scripted footsteps, a fight's
# music, sting, blows and cries and the day's music after it; the sound
# options from the title and from the system menu, and their volumes kept
# by a save and heard again after a load.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/story_route.sh"

# ops NAME: the operations of run NAME's sound log, without their frames.
ops() { cut -d' ' -f2- "$work/$1.log"; }
has() { ops "$1" | grep -qxF -- "$2" || fail "$1: the sound log lacks '$2'"; }
# in_order NAME LINE...: the lines follow one another in the log.
in_order() {
  local name=$1
  shift
  local want
  want=$(printf '|%s' "$@")
  { printf '|'; ops "$name" | tr '\n' '|'; } | grep -qF -- "$want|" || fail "$name: the sound log lacks, in a row: $*"
}
sound() { sed -n "s/.*\"sound\": {.*\"$2\": \(-\?[0-9]*\).*/\1/p" "$work/$1.json"; }

# The first fight, won by the invincible hero.
settings=$invincible fight_one fight "${bandits_beaten[@]}" "+30 quit"
[ "$(ops fight | head -1)" = "music day.wav" ] || fail "the title does not start with day.wav: $(head -1 "$work/fight.log")"
has fight "effect 28 320 240 0"  # Enter on the title
in_order fight "stop-music" "effect 28 320 240 0" "music battle1.wav"
ops fight | grep -q "^effect 11 " || fail "no blow was heard"
ops fight | grep -qE "^effect 7[5-9] " || fail "no foe cried out"
ops fight | sed -n '/^music battle1.wav$/,$p' | grep -qxF "music day.wav" || fail "no day.wav after the fight"
ops fight | grep -q "^effect 14 " || fail "no footsteps were heard"
ops fight | grep -q "^effect 60 320 240 1" || fail "the town's crowd was not heard"
echo "sounds: a fight"

# The options from the title: Right on a full volume is still heard;
# three steps down on the music, then down twice (the second stays on the
# effects row) and one down on the effects; Esc leaves. Up twice then
# starts a new game; in play the options from the system menu (row 3)
# take the music one more down; the game is saved in slot 0.
play options "wait state 10 timeout 600" "+122 press DOWN" "+127 press DOWN" "+132 press RETURN" \
  "+140 press RIGHT" "+145 press LEFT" "+150 press LEFT" "+155 press LEFT" "+160 press DOWN" "+165 press DOWN" \
  "+170 press LEFT" "+175 shot $work/options.png" "+180 press ESCAPE" "+190 press UP" "+195 press UP" \
  "+200 press RETURN" "wait state 20 timeout 600" "+309 press SPACE" "+539 press SPACE" \
  "+600 press ESCAPE" "+610 press DOWN" "+615 press DOWN" "+620 press DOWN" "+625 press RETURN" "+635 press LEFT" \
  "+640 shot $work/options-in-play.png" "+645 press ESCAPE" \
  "+700 press ESCAPE" "+710 press DOWN" "+715 press DOWN" "+720 press RETURN" "+730 press RETURN" "+740 quit"
in_order options "volume 15 15" "effect 6 320 240 0" "volume 15 14" "effect 6 320 240 0" "volume 15 13"
in_order options "volume 15 12" "effect 6 320 240 0" "effect 3 320 240 0" "effect 3 320 240 0" "volume 14 12"
has options "volume 14 11"
[ "$(sound options effectVolume)/$(sound options musicVolume)" = 14/11 ] ||
  fail "volumes $(sound options effectVolume)/$(sound options musicVolume), expected 14/11"
[ -s "$work/demo/save000.dat" ] || fail "the game was not saved"

# Loaded from the title, the save brings its volumes back.
play loaded "wait state 10 timeout 600" "+122 press DOWN" "+127 press RETURN" "+135 press RETURN" \
  "wait state 20 timeout 300" "+2 quit"
in_order loaded "volume 14 11" "stop-effects"
[ "$(sound loaded musicVolume)" = 11 ] || fail "the loaded music volume is $(sound loaded musicVolume)"
echo "sounds: options, save and load"
echo "e2e sounds: ok"
