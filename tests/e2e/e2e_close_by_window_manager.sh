#!/usr/bin/env bash
# The user starts the program on a desktop and closes its window through the
# window manager (Alt+F4 in openbox asks the window to close); shut-down runs
# as for File > Exit and writes the four settings back in order.
# Arguments: the built grvkit99, this folder.
source "$2/session.bash"

Install_Program "$1"
Write_Default_Scale
printf '[files]\nhtml=/reports/a b.html\nrom=\ntrs=/scales/mine.trs\ngrv=/rosters/league.grv\n' \
    >"$AppDir/grvkit99.ini"

Start_Desktop
Start_And_Wait
xdotool key alt+F4
Expect_Program_Ends

expected=$'html=/reports/a b.html\nrom=\ntrs=/scales/mine.trs\ngrv='
actual=$(Files_Section "$AppDir/grvkit99.ini")
[ "$actual" = "$expected" ] || Fail "settings after closing the window:
$actual
expected:
$expected"
echo "PASS: closing the window wrote the four settings in order"
