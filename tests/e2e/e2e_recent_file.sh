#!/usr/bin/env bash
# The recent-file list lives in the user's own settings store: the user opens
# the first recent entry by its access keys (File > 1), and at Exit the file
# it named is the current data file that shut-down writes back.
# Arguments: the built grvkit99, this folder.
source "$2/session.bash"

Install_Program "$1"
mkdir -p "$Work/rosters" "$Work/home/.config/GRVkit99"
roster="$Work/rosters/my league.grv"
# An empty roster: the magic, no teams, the year, month 4, day 9, the credits.
printf 'GRV Data 01.00\x00\x001994\x04\x00\x09\x00\x09\x00ANONYMOUS' >"$roster"
printf '[recent]\n0=%s\n' "$roster" >"$Work/home/.config/GRVkit99/GRVkit99.conf"
printf '[files]\nhtml=\nrom=\ntrs=\ngrv=\n' >"$AppDir/grvkit99.ini"

Start_Desktop
Start_And_Wait
Menu f 1
Exit_Program

expected="html=
rom=
trs=
grv=$roster"
actual=$(Files_Section "$AppDir/grvkit99.ini")
[ "$actual" = "$expected" ] || Fail "settings after opening the recent file:
$actual
expected:
$expected"
grep -q "^0=$roster\$" "$Work/home/.config/GRVkit99/GRVkit99.conf" ||
    Fail "the recent list lost its entry: $(cat "$Work/home/.config/GRVkit99/GRVkit99.conf")"
echo "PASS: the recent entry opened its file from the user's store"
