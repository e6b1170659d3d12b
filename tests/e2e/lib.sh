# Shared helpers of the end-to-end scripts: a fresh demo tree and checks.
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/mkdemo" --content "$(dirname "$0")/../../content" --out "$work/demo" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
# expect_status WANT COMMAND...: runs the command, keeps stderr in $work/err.
expect_status() {
  local want=$1; shift
  set +e; "$@" >"$work/out" 2>"$work/err"; local got=$?; set -e
  [ "$got" -eq "$want" ] || { cat "$work/err" >&2; fail "'$*' exited $got, expected $want"; }
}
# field NAME KEY: a top-level number of the dump $work/NAME.json; var NAME N:
# script variable N there (empty when it is 0).
field() { sed -n "s/^  \"$2\": \(-\?[0-9]*\),\$/\1/p" "$work/$1.json"; }
var() { sed -n "s/.*\"vars\": {.*\"$2\": \(-\?[0-9]*\).*/\1/p" "$work/$1.json"; }
expect_err() { grep -qF -- "$1" "$work/err" || { cat "$work/err" >&2; fail "stderr lacks '$1'"; }; }
