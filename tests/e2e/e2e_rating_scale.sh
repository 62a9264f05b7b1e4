#!/usr/bin/env bash
# The user loads a rating scale of their own (File > Load Rating Scale) and
# keeps it under another name (File > Save Rating Scale As); the two menu
# entries have no access key, so the arrow keys reach them. The saved file
# holds the loaded scale byte for byte, and shut-down remembers it.
# Arguments: the built grvkit99, this folder.
source "$2/session.bash"

Install_Program "$1"
Write_Default_Scale
mkdir -p "$Work/scales"
mine="$Work/scales/my scale.trs"
kept="$Work/scales/kept.trs"
# The version and ten position records of weights and depths unlike the default.
{
    printf '0001'
    for i in $(seq 1 260); do printf "\\$(printf '%03o' $(((i * 37 + 11) % 256)))"; done
} >"$mine"
printf '[files]\nhtml=\nrom=\ntrs=\ngrv=\n' >"$AppDir/grvkit99.ini"

# With no roster and no data file the File menu opens on New, and Down passes
# over the disabled Save and Export Data: Open, Save As, Import Data, Load
# Rating Scale, Save Rating Scale As.
Start_Desktop
Start_And_Wait
Menu f Down Down Down Down Return
Choose_In_Dialog 'Open' "$mine"
Menu f Down Down Down Down Down Return
Choose_In_Dialog 'Save As' "$kept"
Wait_For "$DialogSeconds" test -s "$kept" || Fail "Save Rating Scale As wrote no file"
Exit_Program

cmp -s "$mine" "$kept" || Fail "the saved scale differs from the loaded one"
expected="html=
rom=
trs=$kept
grv="
actual=$(Files_Section "$AppDir/grvkit99.ini")
[ "$actual" = "$expected" ] || Fail "settings after the rating scale was saved:
$actual
expected:
$expected"
echo "PASS: a rating scale loaded from the menu was saved byte for byte"
