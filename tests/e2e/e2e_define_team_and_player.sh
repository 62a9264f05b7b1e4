#!/usr/bin/env bash
# A roster made by hand, by keyboard only: the user defines a team (Edit >
# Define Teams..., the four boxes, Enter to apply, Esc to close), enters a
# player in the roster editor (Edit > Define Players: number, names and one
# level typed into the first row, Esc to save and close), keeps the roster as
# a data file (File > Save As) and leaves with File > Exit. The data file
# holds exactly that team and player.
# Arguments: the built grvkit99, this folder.
source "$2/session.bash"
source "$2/roster_commands.bash"

Install_Program "$1"
mkdir -p "$Work/rosters"
roster="$Work/rosters/hand made.grv"
printf '[files]\nhtml=\nrom=\ntrs=\ngrv=\n' >"$AppDir/grvkit99.ini"

Start_Desktop
Start_And_Wait

# Define Teams opens with the focus in its team list ("-- New Team --").
Menu e t
Wait_For_Dialog 'Define Teams' >/dev/null
xdotool key Tab
xdotool type --delay 15 'River'
xdotool key Tab
xdotool type --delay 15 'Otters'
xdotool key Tab
xdotool type --delay 15 'RIVERS' # only four characters can be typed
xdotool key Tab
xdotool type --delay 15 'OTTERS'
# Enter presses Apply, the default button; Esc presses OK, the cancel button.
# A refusal's message would keep the dialog open.
xdotool key Return Escape
Wait_For "$DialogSeconds" Not_Shown '^Define Teams$' || {
    ! Visible_Window '^(Read Me|Whoops!)$' >/dev/null 2>&1 || Fail "Define Teams refused the team"
    Fail "Esc did not close Define Teams"
}

# The roster editor, a child window inside the main window, opens with the
# focus in its team list; Tab walks to the team list's neighbours and then
# along the first row.
Menu e p
xdotool key --delay 20 Tab Tab Tab # position, the row's option button, its number
xdotool type --delay 15 '12'
xdotool key Tab
xdotool type --delay 15 'Rex'
xdotool key Tab
xdotool type --delay 15 'Rook'
xdotool key Tab
xdotool type --delay 15 '51' # "56", level 8, taken as Esc presses OK, which saves
xdotool key Escape

Save_Data_File "$roster"
Exit_Program

# The expected bytes of the data file up to the general information:
# little-endian words, texts as a word of their length and their bytes.
# Each word is formed without a subshell, as there are thousands of them.
Word()
{
    local v=$(($1 & 0xFFFF)) low high
    printf -v low %02x $((v & 0xFF))
    printf -v high %02x $((v >> 8))
    printf "\\x$low\\x$high"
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
