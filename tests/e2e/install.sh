# make's install and uninstall, and an installed game that finds its data
# from any folder and writes the player's files under $XDG_DATA_HOME.
. "$(dirname "$0")/lib.sh"
src=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$bin/.." && pwd)
"$bin/mkdemo" --content "$src/content" --out "$work/demo" --icons "$work/icons" >/dev/null
install_into() { make -s -C "$src" install-built BUILD="$build" DEMO="$work/demo" ICONS="$work/icons" "$@" >/dev/null; }
# width FILE: a PNG's width, from its header.
width() { od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }

prefix=$work/x
install_into PREFIX="$prefix"
for f in bin/dalmuri bin/zsc bin/dalmuri-pack bin/dalmuri-data share/applications/dalmuri.desktop \
  share/man/man6/dalmuri.6 share/man/man1/zsc.1 share/dalmuri/SCRIPT/Zs.Dat; do
  [ -s "$prefix/$f" ] || fail "install left out $f"
done
for n in 16 32 48 64 128 256; do
  [ "$(width "$prefix/share/icons/hicolor/${n}x$n/apps/dalmuri.png")" = "$n" ] || fail "no $n-pixel icon"
done
grep -q '^Exec=dalmuri$' "$prefix/share/applications/dalmuri.desktop" || fail "desktop entry"

# From another folder, with no option: the installed data, the player's files elsewhere.
mkdir -p "$work/elsewhere" "$work/xdg"
cd "$work/elsewhere"
env -u DALMURI_DATA "$prefix/bin/dalmuri" --version >"$work/version"
[ "$(sed -n 2p "$work/version")" = "data: $prefix/share/dalmuri (installed)" ] || fail "version: $(cat "$work/version")"
before=$(find "$prefix" | sort | md5sum)
printf '%s\n' "wait state 10 timeout 600" "+5 press F12" "+10 quit" >"$work/keys"
expect_status 0 env -u DALMURI_DATA XDG_DATA_HOME="$work/xdg" "$prefix/bin/dalmuri" --headless --input "$work/keys"
[ -s "$work/xdg/dalmuri/keys.txt" ] || fail "the key map was not written under XDG_DATA_HOME"
ls "$work/xdg/dalmuri/screenshots/"dalmuri-*.png >/dev/null 2>&1 || fail "no screenshot under XDG_DATA_HOME"
[ "$(find "$prefix" | sort | md5sum)" = "$before" ] || fail "the game wrote into the installed tree"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the current folder"
# A data folder named by the environment must be there.
expect_status 2 env DALMURI_DATA="$work/nowhere" "$prefix/bin/dalmuri" --headless --frames 1
expect_err "DALMURI_DATA: '$work/nowhere' is not a folder"
# ... and is used as given, the player's files beside it when it can be written.
expect_status 0 env DALMURI_DATA="$work/demo" "$prefix/bin/dalmuri" --headless --frames 1
[ -s "$work/demo/keys.txt" ] || fail "a writable DALMURI_DATA does not keep the key map"
cd "$src"

# A staged package tree works when moved as a whole.
install_into DESTDIR="$work/stage" PREFIX=/usr
mv "$work/stage/usr" "$work/moved"
[ "$(env -u DALMURI_DATA "$work/moved/bin/dalmuri" --version | sed -n 2p)" = "data: $work/moved/share/dalmuri (installed)" ] ||
  fail "a moved install does not find its data"

make -s -C "$src" uninstall PREFIX="$prefix" >/dev/null
[ -z "$(find "$prefix" -mindepth 1)" ] || fail "uninstall left $(find "$prefix" -mindepth 1 | head -3)"
echo "e2e install: ok"
