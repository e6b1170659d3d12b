# The demo's scripts stay clean: mkdemo checks them as `zsc -Werror --check`
# would, and a script with a warning (here a choice wider than its cell)
# stops the build, naming the place.
. "$(dirname "$0")/lib.sh"
content="$(dirname "$0")/../../content"

expect_status 0 "$bin/zsc" -Werror --check "$content/script"
expect_err "scripts checked: 0 with errors, 0 warnings"

cp -r "$content" "$work/content"
printf '\n@Extra\n  Choose2(0, "Which?", "A very long first answer", "No")\nend\n' >>"$work/content/script/Bn001002.z"
expect_status 1 "$bin/mkdemo" --content "$work/content" --out "$work/tree"
expect_err "Bn001002.z:"
expect_err "warning: choice 1 is 256 pixels wide, wider than its 150-pixel cell"
echo "e2e script check: ok"
