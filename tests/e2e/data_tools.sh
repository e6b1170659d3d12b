# The data tool on the demo tree: info names every file's format; damaged
# copies are reported with their problem; check passes on the demo and
# names what is wrong in broken trees; a character exported to PNG frames
# and imported under a new number stands in the game.
. "$(dirname "$0")/lib.sh"
tool="$bin/dalmuri-data"
demo="$work/demo"

# --- info: every file of the tree is of a known format, and says so ---
find "$demo" -type f | sort >"$work/files"
mapfile -t files <"$work/files"
expect_status 0 "$tool" info "${files[@]}"
grep -q 'of no known format' "$work/err" && fail "unknown files: $(cat "$work/err")"
while read -r file format; do
  grep -q "^$demo/$file: $format" "$work/out" || fail "$file is not summarised as a $format: $(grep "$file" "$work/out")"
done <<'TABLE'
MAP/m001.map map file, 1440 x 1080, 72 x 54 cells
ALL/BN001001.All map bundle, 8 objects, 8 characters, 2 event boxes, script of
all.ifo character animation index, 39 characters
CDCHAR/all.img character frame pixels
all.tx_ character actions
CD/CD_CHAR/024.os1 editor picture, 8 directions
CDDATA/han.fnt Hangul font
CDDATA/eng.fnt ASCII font, 96 glyphs
CDDATA/G.pal palette, 256 entries
CDDATA/mini.pal palette, 256 entries
CDDATA/shadow.dat sprite bank, 3 frames
CDDATA/GFace.dat sprite bank
CDDATA/batang.pat PCX picture, 640 x 480
CDDATA/logo2.dat PCX picture, 640 x 480
CDDATA/ending.dat PCX picture, 640 x 480
ALL.OS_ object archive, 5 kinds
DNT/m001.DT_ dont-lines, 223 lines
DNT/m001.DN_ way-finding lines, 22 lines
POT/Bn001001.pot text POT, for m001.map, 8 characters
POT/BN001001.po_ binary POT, 8 characters
SCRIPT/Bn001001.z ZS source, 26 lines, compiles
SCRIPT/town.zi ZS source
SCRIPT/Bn001001.zsc compiled script
SCRIPT/Zs.Dat script declarations, 303 variables, 106 commands
SOUND/3.wav WAV sound, PCM, 1 channel, 22050 Hz, 16 bits
TABLE
expect_status 0 "$tool" info --json "$demo/MAP/m002.map"
grep -qF '"format": "map file", "width": 1800, "height": 1400' "$work/out" || fail "json: $(cat "$work/out")"

# The files the game writes: a settings file, a key recording, a save.
printf '1\n0\n0\n' >"$work/INIT.txt"
head -c $((256 * 3 + 290)) /dev/zero >"$work/Key.sav"
expect_status 0 "$tool" info "$work/INIT.txt" "$work/Key.sav"
grep -q 'INIT.txt: settings, 3 of 15 values given' "$work/out" || fail "settings: $(cat "$work/out")"
grep -q '  SoundOn: 1 (default)' "$work/out" || fail "settings defaults: $(cat "$work/out")"
grep -q 'Key.sav: key recording, 1058 bytes, 4 polls, 1 editor polls' "$work/out" || fail "keys: $(cat "$work/out")"

# A small AVI: the main header, one video and one audio stream.
avi() {
  perl -e '
    sub chunk { my ($id, $data) = @_; $id . pack("V", length $data) . $data . (length($data) % 2 ? "\0" : "") }
    sub list { my ($type, @parts) = @_; chunk("LIST", $type . join("", @parts)) }
    my $video = list("strl", chunk("strh", "vidsMJPG" . pack("V10", 0, 0, 0, 1, 15, 0, 90, 0, 0, 0)),
                     chunk("strf", pack("Vllvv", 40, 320, 240, 1, 24) . "MJPG" . "\0" x 20));
    my $audio = list("strl", chunk("strh", "auds\0\0\0\0" . pack("V10", 0, 0, 0, 1, 22050, 0, 0, 0, 0, 0)),
                     chunk("strf", pack("vvVVvv", 1, 1, 22050, 44100, 2, 16)));
    my $main = chunk("avih", pack("V14", 66666, 0, 0, 0, 90, 0, 2, 0, 320, 240, 0, 0, 0, 0));
    print chunk("RIFF", "AVI " . list("hdrl", $main, $video, $audio) . list("movi"));' >"$1"
}
avi "$work/v00.avi"
expect_status 0 "$tool" info "$work/v00.avi"
grep -q 'v00.avi: AVI movie, 320 x 240, 90 frames, 15.00 frames a second, 2 streams' "$work/out" ||
  fail "avi: $(cat "$work/out")"
grep -q 'stream 1: auds, 1 channels, 22050 Hz, 16 bits' "$work/out" || fail "avi audio: $(cat "$work/out")"

# --- damaged copies: the first problem, named with the file ---
mkdir -p "$work/bad"
while read -r file size says; do
  name=$(basename "$file")
  cp "$demo/$file" "$work/bad/$name"
  truncate -s "$size" "$work/bad/$name"
  expect_status 1 "$tool" info --data "$demo" "$work/bad/$name"
  expect_err "$work/bad/$name: $says"
done <<'TABLE'
MAP/m001.map 50000 tile data of 652020 bytes runs past the end of the file
ALL/BN001001.All 100 damaged or truncated
all.ifo 3000 damaged or truncated
all.tx_ 100 the first entry lies at
CD/CD_CHAR/024.os1 100 direction 0:
CDDATA/han.fnt 1000 damaged or truncated
CDDATA/eng.fnt 100 damaged or truncated
CDDATA/G.pal 700 700 bytes, a palette has 768
CDDATA/shadow.dat 30 frame 0:
CDDATA/batang.pat 3000 damaged or truncated
ALL.OS_ 6000 kind 100:
DNT/m001.DT_ 100 damaged or truncated
DNT/m001.DN_ 100 damaged or truncated
POT/BN001001.po_ 50 damaged or truncated
SCRIPT/Bn001001.zsc 30 damaged or truncated
SOUND/3.wav 30 the "fmt " chunk runs past the end of the file
TABLE
head -c 1500 "$demo/POT/Bn001001.pot" >"$work/bad/Bn001001.pot"
expect_status 1 "$tool" info "$work/bad/Bn001001.pot"
expect_err "Bn001001.pot:30: #[EVENT] announces 2 records, 0 found"
head -c 300 "$demo/CDCHAR/all.img" >"$work/bad/all.img"
expect_status 1 "$tool" info --data "$demo" "$work/bad/all.img"
expect_err "lie outside all.img (300 bytes)"
head -c 1000 /dev/zero >"$work/bad/Key.sav"
expect_status 1 "$tool" info "$work/bad/Key.sav"
expect_err "Key.sav: 1000 bytes end inside a record"
printf 'variable\nFoo\n' >"$work/bad/Zs.Dat"
expect_status 1 "$tool" info "$work/bad/Zs.Dat"
expect_err "Zs.Dat:3:1: error 1"
head -c 200 "$work/v00.avi" >"$work/bad/v01.avi"
expect_status 1 "$tool" info "$work/bad/v01.avi"
expect_err "v01.avi: chunk"
printf 'not a game file' >"$work/bad/notes.bin"
expect_status 1 "$tool" info "$work/bad/notes.bin"
expect_err "notes.bin: of no known format (15 bytes)"

# --- check: the demo passes; each broken tree names its problem ---
expect_status 0 "$tool" check "$demo"
grep -q ', 0 problems' "$work/out" || fail "check: $(cat "$work/out")"
broken() {  # broken NAME: a fresh copy of the demo tree at $work/NAME
  rm -rf "$work/$1"
  cp -r "$demo" "$work/$1"
}
expect_problem() {  # expect_problem TREE TEXT
  expect_status 1 "$tool" check "$work/$1"
  grep -qF -- "$2" "$work/out" || fail "check of $1 lacks '$2': $(cat "$work/out")"
}
# The old man (character 10) becomes character 77, which no file has.
broken nochar
sed -i 's/^\(      0 \+\)10\( \+1 \+0 \+660 \+770\)/\177\2/' "$work/nochar/POT/Bn001001.pot"
"$bin/dalmuri-pack" bundle --root "$work/nochar" 1 1 >/dev/null
expect_problem nochar "ALL/BN001001.All: actor 7 names character 77, which all.ifo lacks"
expect_problem nochar "actor 7 names character 77, which has no actions in all.tx_"
# The north gate's box pushed beyond the right edge of the town.
broken box
awk '/^#\[EVENT\]/ { e = 1 } e && $1 ~ /^[0-9]+$/ && NF > 10 && !done { $2 = 1500; done = 1 } { print }' \
  "$demo/POT/Bn001001.pot" >"$work/box/POT/Bn001001.pot"
"$bin/dalmuri-pack" bundle --root "$work/box" 1 1 >/dev/null
expect_problem box "ALL/BN001001.All: event box 0: corner (1500,"
# The town's fourth object made of a kind the archive lacks.
broken kind
awk '/^#\[OBJECT\]/ { o = 1 } o && $1 ~ /^[0-9]+$/ && NF == 5 && ++n == 4 { $2 = 799 } { print }' \
  "$demo/POT/Bn001001.pot" >"$work/kind/POT/Bn001001.pot"
"$bin/dalmuri-pack" bundle --root "$work/kind" 1 1 >/dev/null
expect_problem kind "ALL/BN001001.All: object 3 is of kind 799, which ALL.OS_ lacks"
# A script that no longer compiles, a sound that is not a WAV.
broken script
echo 'if Money ==' >>"$work/script/SCRIPT/Bn002002.z"
expect_problem script "SCRIPT/Bn002002.z: "
broken sound
echo 'not a sound' >"$work/sound/SOUND/3.wav"
expect_problem sound "SOUND/3.wav: "
broken missing
rm "$work/missing/CDDATA/Board.dat" "$work/missing/SOUND/12.wav"
expect_problem missing "CDDATA/Board.dat: missing"
expect_problem missing "SOUND/12.wav: missing (sound effect 12)"

# --- export and import: the same bytes back, and a new character in play ---
expect_status 0 "$tool" export "$demo/all.ifo" "$work/chars" --character 10
[ -f "$work/chars/char010/sheet_d0_a00.png" ] || fail "no animation sheet"
cp "$demo/all.ifo" "$demo/all.tx_" "$demo/CDCHAR/all.img" "$work/"
expect_status 0 "$tool" import-character "$demo" "$work/chars/char010" --id 10
cmp "$demo/all.ifo" "$work/all.ifo" && cmp "$demo/CDCHAR/all.img" "$work/all.img" && cmp "$demo/all.tx_" "$work/all.tx_" ||
  fail "export and import of character 10 changed the files"
# The old man drawn anew as character 77 and placed where he stood.
expect_status 0 "$tool" import-character "$work/nochar" "$work/chars/char010" --id 77
expect_status 0 "$tool" check "$work/nochar"
expect_status 0 "$tool" info "$work/nochar/all.ifo"
grep -q '  character 77: ' "$work/out" || fail "character 77 is not in the index"
printf '%s\n' "wait state 10 timeout 600" "+122 press RETURN" "wait state 20 timeout 600" "+5 shot $work/town.png" \
  "+6 quit" >"$work/keys"
expect_status 0 "$bin/dalmuri" --headless --data "$work/nochar" --input "$work/keys" --dump-state "$work/state.json"
grep -q '"charId": 77' "$work/state.json" || fail "character 77 is not in play: $(grep -o '"actors".*' "$work/state.json")"

# The other pictures: a map with its lines, a font, an editor picture, a kind.
expect_status 0 "$tool" export "$demo/MAP/m001.map" "$work/png" --lines --phase 1
expect_status 0 "$tool" export "$demo/CDDATA/han.fnt" "$work/png"
expect_status 0 "$tool" export "$demo/CD/CD_CHAR/024.os1" "$work/png"
for f in m001.png han_initial0.png han_final3.png 024_d7.png; do [ -s "$work/png/$f" ] || fail "no $f"; done
expect_status 0 "$tool" export "$demo/ALL.OS_" "$work/kinds"
cp "$demo/ALL.OS_" "$work/ALL.OS_"
first=$(ls "$work/kinds" | head -1)
kind=${first:4:3}
mapfile -t frames < <(ls "$work/kinds"/kind"$kind"_frame*.png)
expect_status 0 "$tool" import-kind "$work/ALL.OS_" "$kind" "${frames[@]}"
expect_status 0 "$tool" info "$work/ALL.OS_"
grep -q "kind $kind: ${#frames[@]} frames" "$work/out" || fail "kind $kind: $(cat "$work/out")"
expect_status 0 "$tool" export "$demo/CDDATA/batang.pat" "$work/pic"
expect_status 0 "$tool" import-picture "$work/batang.pat" "$work/pic/batang.png"
expect_status 0 "$tool" export "$work/batang.pat" "$work/pic2"
cmp "$work/pic/batang.png" "$work/pic2/batang.png" || fail "the picture changed through import"
echo "data tools: ok"
