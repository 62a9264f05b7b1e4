#!/usr/bin/env bash
# The user starts the program and leaves it with File > Exit by its access
# keys; shut-down writes the four settings back in order, and the data file
# named in the settings never became the current one.
# Arguments: the built grvkit99, this folder.
source "$2/session.bash"

Install_Program "$1"
Write_Default_Scale
printf '[files]\r\nhtml=/reports/last.html\r\nrom=/images/game.bin\r\ntrs=/scales/mine.trs\r\ngrv=/rosters/league.grv\r\n' \
    >"$AppDir/grvkit99.ini"

Start_Desktop
Start_And_Wait
Exit_Program

expected=$'html=/reports/last.html\nrom=/images/game.bin\ntrs=/scales/mine.trs\ngrv='
actual=$(Files_Section "$AppDir/grvkit99.ini")
[ "$actual" = "$expected" ] || Fail "settings after Exit:
$actual
expected:
$expected"
echo "PASS: File > Exit wrote the four settings in order"
