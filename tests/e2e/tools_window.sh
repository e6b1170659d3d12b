# The game-making tools in the real SDL window under a virtual X server: the
# menu bar sits above the 640x480 picture and --shot captures the whole
# window, here with the "&Edit" popup opened by xdotool. The settings
# dialog comes first in a window of its own, and its "Game Start" starts the game.
. "$(dirname "$0")/lib.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
command -v xvfb-run >/dev/null || fail "xvfb-run is missing (scripts/setup installs it)"
command -v xdotool >/dev/null || fail "xdotool is missing (scripts/setup installs it)"
[ -r /usr/share/fonts/truetype/nanum/NanumGothic.ttf ] || fail "fonts-nanum is missing (scripts/setup installs it)"
printf '%s\n' 1 0 0 1 1 1 1 10 1 1 1 0 0 0 0 >"$work/maker.ini"
shot="${TOOLS_SHOT_DIR:-$work}"

# Runs inside the X server: the game, and the clicks while it runs.
cat >"$work/run.sh" <<'RUN'
set -eu
game=$1 demo=$2 ini=$3 out=$4
"$game" --data "$demo" --settings "$ini" --scale 1 --frames 700 --shot 650:"$out/menu.png" &
pid=$!
# The game-making window sits at 0,0: "&Edit", its "Event Setting", and
# "&Edit" again, so that the popup shows over the dialog. The clicks wait
# for the window, however slowly a loaded machine brings it up, and then
# for the title, where the menu takes them.
timeout 60 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || true
sleep 4
timeout 5 xdotool mousemove 50 8 click 1 sleep 0.5 mousemove 80 32 click 1 sleep 0.5 mousemove 50 8 click 1 || true
wait $pid
RUN
expect_status 0 env SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" \
  bash "$work/run.sh" "$bin/dalmuri" "$work/demo" "$work/maker.ini" "$shot"
[ -s "$shot/menu.png" ] || fail "no picture of the window"
# The PNG is the window: 640 wide and taller than the picture by the menu bar.
size=$(python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print(*struct.unpack('>II', d[16:24]))" "$shot/menu.png")
set -- $size
[ "$1" = 640 ] && [ "$2" -gt 480 ] && [ "$2" -lt 520 ] || fail "the window shot is $1x$2, not 640 wide with a menu bar above 480"

# The settings window (560x620, centred on the 1024x768 screen) has "Game
# Start" at its top left; without the click the run would never end.
cat >"$work/settings.sh" <<'RUN'
set -eu
"$1" --data "$2" --settings-dialog --frames 30 --shot 20:"$3/started.png" &
pid=$!
timeout 60 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null || true
sleep 1
timeout 5 xdotool mousemove 275 92 click 1 || true
wait $pid
RUN
expect_status 0 env SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" \
  bash "$work/settings.sh" "$bin/dalmuri" "$work/demo" "$shot"
[ -s "$shot/started.png" ] || fail "the game did not start after Game Start"
echo "e2e tools window: ok"
