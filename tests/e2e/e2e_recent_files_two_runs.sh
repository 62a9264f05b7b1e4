#!/usr/bin/env bash
# The recent-file list carries over from one run to the next. In the first
# run the user opens three data files; in the second the File menu offers
# them, newest first: File > 3 opens the oldest, which moves to the head, and
# the entry of a file deleted between the runs is refused with a message and
# dropped. Each shut-down writes the current data file into the settings.
# Arguments: the built grvkit99, this folder.
source "$2/session.bash"
source "$2/roster_commands.bash"

Install_Program "$1"
Write_Default_Scale
mkdir -p "$Work/rosters"
for name in first second third; do
    # An empty roster: the magic, no teams, the year, month 4, day 9, the credits.
    printf 'GRV Data 01.00\x00\x001994\x04\x00\x09\x00\x09\x00ANONYMOUS' >"$Work/rosters/$name.grv"
done
first="$Work/rosters/first.grv" second="$Work/rosters/second.grv" third="$Work/rosters/third.grv"
printf '[files]\nhtml=\nrom=\ntrs=\ngrv=\n' >"$AppDir/grvkit99.ini"
store="$Work/home/.config/GRVkit99/GRVkit99.conf"

Recent_Entry()
{
    [ -f "$store" ] || return 0
    awk -v key="$1" '
        /^\[/ { inside = ($0 == "[recent]"); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$store"
}

Recent_Head_Is()
{
    [ "$(Recent_Entry 0)" = "$1" ]
}

Expect_Recent()
{
    local n actual
    for n in 0 1 2 3; do
        actual=$(Recent_Entry "$n")
        [ "$actual" = "$2" ] || Fail "$1: recent entry $n is \"$actual\", not \"$2\""
        shift
    done
}

Expect_Current_Data_File()
{
    local actual
    actual=$(Files_Section "$AppDir/grvkit99.ini" | sed -n 's/^grv=//p')
    [ "$actual" = "$2" ] || Fail "$1: the settings name \"$actual\" as the data file, not \"$2\""
}

Start_Desktop
Start_And_Wait
Open_Data_File "$first"
Open_Data_File "$second"
Open_Data_File "$third"
Exit_Program
Expect_Recent "after the first run" "$third" "$second" "$first" ""
Expect_Current_Data_File "after the first run" "$third"

rm "$second"
Start_And_Wait
Menu f 3
Wait_For "$DialogSeconds" Recent_Head_Is "$first" || Fail "File > 3 did not open $first"
Menu f 3
Wait_For_Dialog 'Read Me' >/dev/null
xdotool key Return
Wait_Gone 'Read Me'
Exit_Program
Expect_Recent "after the second run" "$first" "$third" "" ""
Expect_Current_Data_File "after the second run" "$first"
echo "PASS: the recent files of one run were offered and opened in the next"
