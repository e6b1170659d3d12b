# The real SDL window under a virtual X server: the game starts, draws and quits.
. "$(dirname "$0")/lib.sh"
# The display libraries SDL loads keep memory to the end; the headless runs
# check our own memory, this run checks the window path.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
command -v xvfb-run >/dev/null || fail "xvfb-run is missing (scripts/setup installs it)"
expect_status 0 env SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" \
  "$bin/dalmuri" --data "$work/demo" --windowed --frames 60 --shot 50:"$work/window.png"
[ -s "$work/window.png" ] || fail "no frame captured from the window"
# A window of a chosen size, which the player may resize.
expect_status 0 env SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" \
  "$bin/dalmuri" --data "$work/demo" --scale 1 --frames 30
# The title's music through the real mixer, written out by SDL's disk driver.
expect_status 0 env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" xvfb-run -a -s "-screen 0 1024x768x24" \
  "$bin/dalmuri" --data "$work/demo" --windowed --frames 150
[ "$(tr -d '\000' <"$work/sound.raw" | head -c 4096 | wc -c)" -ge 4096 ] || fail "the title's music was not heard"
# A game controller alone (a virtual one): B starts a new game, A pages the
# lines, the stick walks the hero, Start opens the system menu.
expect_status 0 env SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" "$bin/gamepad_drive" "$work/demo"
echo "e2e sdl window: ok"
