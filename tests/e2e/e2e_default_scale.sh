#!/usr/bin/env bash
# A first run without a default.trs beside the program: every weight is 0, so
# the team ratings read 00. The user opens Team Ratings, sets a weight in
# "Settings..." and closes the editor, which recomputes the list, and keeps
# the scale with File > Save Rating Scale As under the bare name default.trs,
# which lands beside the program (the dialog starts there). The next run
# loads it at start: its team ratings are those the first run showed.
# Arguments: the built grvkit99, this folder, the image maker.
source "$2/session.bash"
source "$2/roster_commands.bash"

Install_Program "$1"
mkdir -p "$Work/images" "$Work/reports"
image="$Work/images/league.nes"
"$3" 2 "$image" || Fail "the NES image could not be made"
printf '[files]\nhtml=\nrom=\ntrs=\ngrv=\n' >"$AppDir/grvkit99.ini"

# The team ratings list, the active window, saved as the HTML page $1.
Save_Team_Ratings()
{
    Menu f h
    Choose_In_Dialog 'Save As' "$1"
    Wait_For "$DialogSeconds" test -s "$1" || Fail "Save Window as HTML wrote no $1"
}

# The QB cells of the team page $1, one a line: the fourth cell of each team row.
Qb_Ratings()
{
    grep "^<TR><TD><FONT" "$1" | sed 's/<[^>]*>/|/g; s/|\+/|/g' | cut -d'|' -f4
}

Start_Desktop
Start_And_Wait
Import_Image "$image"
Menu v t
Save_Team_Ratings "$Work/reports/zero.html"
[ "$(Qb_Ratings "$Work/reports/zero.html" | sort -u)" = 00 ] ||
    Fail "without a default.trs the QB ratings are not all 00: $(Qb_Ratings "$Work/reports/zero.html" | sort -u | tr '\n' ' ')"

# Team Ratings opens with the focus in its list: Tab reaches "Settings...".
# The editor opens on QB with the focus in its position list; Tab passes the
# two depth lists to the first weight, RS, which End sets to 15. The close box
# (Alt+F4 in openbox) closes the editor.
Focus "$MainWindow" "the main window"
xdotool key Tab space
Wait_For_Dialog 'Weight Ratings' >/dev/null
xdotool key --delay 20 Tab Tab Tab End alt+F4
Wait_Gone 'Weight Ratings'
Save_Team_Ratings "$Work/reports/weighted.html"
[ "$(Qb_Ratings "$Work/reports/weighted.html" | sort -u)" != 00 ] ||
    Fail "the QB ratings stayed 00 after the editor closed"

# With teams, Export Data is offered: New, Open, (Save), Save As, Import
# Data, Export Data, Load Rating Scale, Save Rating Scale As.
Menu f Down Down Down Down Down Down Return
Choose_In_Dialog 'Save As' default.trs
Wait_For "$DialogSeconds" test -s "$AppDir/default.trs" ||
    Fail "Save Rating Scale As wrote no default.trs beside the program"
Exit_Program
# The version, then QB's first weight: 15.
[ "$(head -c 4 "$AppDir/default.trs")" = 0001 ] &&
    [ "$(od -An -tu2 -j4 -N2 --endian=little "$AppDir/default.trs" | tr -d ' ')" = 15 ] ||
    Fail "default.trs does not begin with the version and QB's weight 15"

Start_And_Wait
Import_Image "$image"
Menu v t
Save_Team_Ratings "$Work/reports/loaded.html"
Exit_Program
Same_Files "$Work/reports/weighted.html" "$Work/reports/loaded.html" \
    "the team ratings under the default.trs loaded at start"
echo "PASS: a rating scale saved as default.trs beside the program was loaded at the next start"
