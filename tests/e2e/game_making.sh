# The game maker's script reload: in game-making mode F5 in play loads the
# current map again with its script from SCRIPT/, compiled from the source
# (use compiled scripts 0) or read from the compiled file (1). A compile
# error is shown with its line and the offer to compile again, which a
# headless run declines; outside game-making mode F5 does nothing.
. "$(dirname "$0")/lib.sh"
game="$bin/dalmuri"
script="$work/demo/SCRIPT/Bn001001.z"

# settings NAME GAME-MAKING USE-COMPILED: a settings file with the rest at
# their defaults.
settings() {
  printf '%s\n' 0 0 0 1 1 1 "$3" 10 1 "$2" 1 0 0 0 0 >"$work/$1.ini"
}
# play NAME SETTINGS: a new game, the homecoming scene paged through, F5,
# and the state 140 frames later in $work/NAME.json.
play() {
  printf '%s\n' "wait state 10 timeout 600" "+122 press RETURN" "wait state 20 timeout 600" \
    "+309 press SPACE" "+539 press SPACE" "+599 press F5" "+739 quit" >"$work/keys.txt"
  expect_status 0 "$game" --headless --data "$work/demo" --settings "$work/$2.ini" --input "$work/keys.txt" \
    --dump-state "$work/$1.json"
}
settings source 1 0
settings compiled 1 1
settings player 0 0

# The town's map-start block now also sets Local1 (301), which the load
# before it clears.
sed -i 's/^@MapStart$/@MapStart\n  Local1 = 42/' "$script"
play before-edit-compiled compiled
[ -z "$(var before-edit-compiled 301)" ] || fail "the compiled file was read before F5"
play player player
[ -z "$(var player 301)" ] || fail "F5 reloaded the script outside game-making mode"
play source source
[ "$(var source 301)" = 42 ] || fail "F5 did not compile the edited source"
[ "$(field source map)" = 1 ] && [ "$(field source phase)" = 1 ] || fail "F5 did not load the town in its phase"

"$bin/zsc" --decl "$work/demo/SCRIPT/Zs.Dat" "$script" >/dev/null
play compiled compiled
[ "$(var compiled 301)" = 42 ] || fail "F5 did not read the compiled file"

# A broken source: the error box names the file and the line, the retry
# is declined, the stale compiled file is gone and the map runs on without
# a script.
sed -i 's/^  Local1 = 42$/  Local1 = /' "$script"
play broken source
expect_err "[Script Compile Error]"
expect_err "line: "
expect_err "' BN001001.Z '를 열까요?"
expect_err "[확인] 'BN001001.Z'를 다시 로드 합니다."
[ ! -e "${script}sc" ] || fail "the stale compiled file was kept"
[ "$(field broken map)" = 1 ] || fail "the town is gone after the compile error"
echo "game-making reload ok"
