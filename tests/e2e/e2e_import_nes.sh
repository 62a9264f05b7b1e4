#!/usr/bin/env bash
# The program's main road, by keyboard only: the user imports an NES image
# (File > Import Data, the path typed into the file dialog), keeps the roster
# as a data file (File > Save As) and leaves with File > Exit. The data file
# holds the image's 28 teams, and shut-down remembers both files.
# Arguments: the built grvkit99, this folder, the image maker.
source "$2/session.bash"

Install_Program "$1"
mkdir -p "$Work/images" "$Work/rosters"
image="$Work/images/league.nes"
roster="$Work/rosters/league.grv"
"$3" 2 "$image" || Fail "the NES image could not be made"
printf '[files]\nhtml=\nrom=\ntrs=\ngrv=\n' >"$AppDir/grvkit99.ini"

Start_Desktop
Start_And_Wait
Menu f i
Choose_In_Dialog 'Open' "$image"
Menu f a
Choose_In_Dialog 'Save As' "$roster"
Wait_For 10 test -s "$roster" || Fail "Save As wrote no data file"
Exit_Program

magic=$(head -c 14 "$roster")
[ "$magic" = 'GRV Data 01.00' ] || Fail "the data file starts with \"$magic\""
count=$(od -An -tu2 -j14 -N2 --endian=little "$roster" | tr -d ' ')
[ "$count" = 28 ] || Fail "the data file holds $count teams, not 28"
grep -aq 'Gulls' "$roster" || Fail "the data file lacks the first team's name"
grep -aq 'Harbor City' "$roster" || Fail "the data file lacks the first team's city"

expected="html=
rom=$image
trs=
grv=$roster"
actual=$(Files_Section "$AppDir/grvkit99.ini")
[ "$actual" = "$expected" ] || Fail "settings after the import and Save As:
$actual
expected:
$expected"
echo "PASS: an NES image imported through the menus was kept as a data file"
