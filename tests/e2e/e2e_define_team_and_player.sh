#!/usr/bin/env bash
# A roster made by hand, by keyboard only: the user defines a team (Edit >
# Define Teams..., the four boxes, Enter to apply, Esc to close), enters a
# player in the roster editor (Edit > Define Players: number, names and one
# level typed into the first row, Esc to save and close), keeps the roster as
# a data file (File > Save As) and leaves with File > Exit. The data file
# holds exactly that team and player.
# Arguments: the built grvkit99, this folder.
source "$2/session.bash"

Install_Program "$1"
mkdir -p "$Work/rosters"
roster="$Work/rosters/hand made.grv"
printf '[files]\nhtml=\nrom=\ntrs=\ngrv=\n' >"$AppDir/grvkit99.ini"

Visible_Window()
{
    xdotool search --onlyvisible --name "$1"
}

Not_Shown()
{
    ! Visible_Window "$1"
}

# Types a path into the file dialog titled $1 (its name box has the focus)
# and confirms it; a completion list may take the first Enter.
Choose_In_Dialog()
{
    local title=$1 path=$2 attempt
    Wait_For 30 Visible_Window "^$title\$" || Fail "no \"$title\" dialog"
    sleep 0.3
    xdotool type --delay 15 "$path"
    for attempt in 1 2 3; do
        xdotool key Return
        if Wait_For 5 Not_Shown "^$title\$"; then
            return 0
        fi
    done
    Fail "the \"$title\" dialog did not take $path"
}

Start_Desktop
Start_Program
window=$(Wait_For_Main_Window)
Activate "$window"

# Define Teams opens with the focus in its team list ("-- New Team --").
xdotool key --delay 150 alt+e t
Wait_For 20 Visible_Window '^Define Teams$' || Fail "no \"Define Teams\" dialog"
sleep 0.3
xdotool key Tab
xdotool type --delay 15 'River'
xdotool key Tab
xdotool type --delay 15 'Otters'
xdotool key Tab
xdotool type --delay 15 'RIVERS' # only four characters can be typed
xdotool key Tab
xdotool type --delay 15 'OTTERS'
xdotool key Return
sleep 0.3
! Visible_Window '^(Read Me|Whoops!)$' >/dev/null 2>&1 || Fail "Define Teams refused the team"
xdotool key Escape
Wait_For 10 Not_Shown '^Define Teams$' || Fail "Esc did not close Define Teams"

# The roster editor opens with the focus in its team list; Tab walks to the
# team list's neighbours and then along the first row.
Activate "$window"
xdotool key --delay 150 alt+e p
sleep 0.5
xdotool key --delay 60 Tab Tab Tab # position, the row's option button, its number
xdotool type --delay 15 '12'
xdotool key Tab
xdotool type --delay 15 'Rex'
xdotool key Tab
xdotool type --delay 15 'Rook'
xdotool key Tab
xdotool type --delay 15 '51' # "56", level 8, taken as Esc saves
xdotool key Escape
sleep 0.3

Activate "$window"
xdotool key --delay 150 alt+f a
Choose_In_Dialog 'Save As' "$roster"
Wait_For 10 test -s "$roster" || Fail "Save As wrote no data file"

Activate "$window"
xdotool key --delay 150 alt+f x
Expect_Program_Ends

# The expected bytes of the data file up to the general information:
# little-endian words, texts as a word of their length and their bytes.
Word()
{
    local v=$(($1 & 0xFFFF))
    printf "\\x$(printf %02x $((v & 0xFF)))\\x$(printf %02x $((v >> 8)))"
}
Text()
{
    Word "${#1}"
    printf '%s' "$1"
}
Expected_Roster()
{
    local slot level
    printf 'GRV Data 01.00'
    Word 1
    Text 'River'
    Text 'Otters'
    Text 'RIVE'
    Text 'OTTERS'
    # QB row 1: the player; QB rows 2..7 were shown without a player and
    # saved so: number 0, no levels; every other slot as Define Teams made it.
    Text 'Rex'
    Text 'Rook'
    Word 12
    Word 0
    Word 8
    for level in 1 2 3 4 5 6 7 8 9 10; do Word 0; done
    for slot in $(seq 1 6); do
        Text ''
        Text ''
        Word 0
        Word 0
        for level in $(seq 0 10); do Word -1; done
    done
    for slot in $(seq 7 69); do
        Text ''
        Text ''
        for level in $(seq 0 12); do Word 0; done
    done
    # A new team is exported into no edition until it is placed.
    for level in $(seq 1 9); do Word -1; done
}
Expected_Roster >"$Work/expected"
size=$(stat -c %s "$Work/expected")
head -c "$size" "$roster" >"$Work/actual"
cmp "$Work/expected" "$Work/actual" ||
    Fail "the data file's team is not the one entered: $(cmp "$Work/expected" "$Work/actual" 2>&1)"
# The general information follows: year, month, day, then "ANONYMOUS".
tail -c 11 "$roster" | grep -aq 'ANONYMOUS$' || Fail "the credits are not \"ANONYMOUS\""

actual=$(Files_Section "$AppDir/grvkit99.ini" | sed -n 's/^grv=//p')
[ "$actual" = "$roster" ] || Fail "shut-down remembered \"$actual\" as the data file"
echo "PASS: a team defined and a player entered by keyboard were kept in the data file"
