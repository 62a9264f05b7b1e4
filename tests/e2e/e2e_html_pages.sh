#!/usr/bin/env bash
# The user imports an image, opens both rating lists from the View menu and
# saves each, while it is the active window, with File > Save Window as HTML:
# the team list as its bare table, the player list as a whole page linking
# the style sheet. Every line ends with CR LF; shut-down remembers the page.
# Arguments: the built grvkit99, this folder, the image maker.
source "$2/session.bash"
source "$2/roster_commands.bash"

Install_Program "$1"
Write_Default_Scale
mkdir -p "$Work/images" "$Work/reports"
image="$Work/images/league.nes"
teams="$Work/reports/team ratings.html"
players="$Work/reports/players.html"
"$3" 2 "$image" || Fail "the NES image could not be made"
printf '[files]\nhtml=\nrom=\ntrs=\ngrv=\n' >"$AppDir/grvkit99.ini"

Save_Window_As_Html()
{
    Menu f h
    Choose_In_Dialog 'Save As' "$1"
    Wait_For "$DialogSeconds" test -s "$1" || Fail "Save Window as HTML wrote no $1"
}

# Line $2 of the file $1, its CR LF ending checked and dropped.
Line_Of()
{
    local line
    line=$(sed -n "$2p" "$1")
    [ "${line: -1}" = $'\r' ] || Fail "line $2 of $1 does not end with CR LF"
    printf '%s' "${line%$'\r'}"
}

Expect_Line()
{
    local actual
    actual=$(Line_Of "$1" "$2")
    [ "$actual" = "$3" ] || Fail "line $2 of $1 is \"$actual\", not \"$3\""
}

Start_Desktop
Start_And_Wait
Import_Image "$image"
Menu v t
Save_Window_As_Html "$teams"
Menu v p
Save_Window_As_Html "$players"
Exit_Program

# The team page: the table, its header row, one row for each of the 28 teams.
Expect_Line "$teams" 1 '<TABLE Border=1>'
header=$(Line_Of "$teams" 2)
case "$header" in
"<TR bgColor='#e0e0e0'><TD><B>Team</TD><TD Align=Center><B>Overall</TD>"*"</TR>") ;;
*) Fail "the team page's header row: $header" ;;
esac
rows=$(grep -c "^<TR><TD><FONT Face='Verdana,Arial' Size=2>" "$teams")
[ "$rows" = 28 ] || Fail "the team page has $rows team rows, not 28"
grep -q 'Gulls' "$teams" || Fail "the team page lacks the first team"
Expect_Line "$teams" 31 '</TABLE>'
[ "$(wc -l <"$teams")" = 31 ] || Fail "the team page does not end after its table"

# The player page: the whole page around the list of the team and position shown.
Expect_Line "$players" 1 '<html>'
Expect_Line "$players" 3 '<title>Player Ratings</title>'
Expect_Line "$players" 4 '<link href="grvkit.css" rel="stylesheet" type="text/css">'
Expect_Line "$players" 7 "<table border='0' cellspacing='0' cellpadding='0'>"
header=$(Line_Of "$players" 9)
[ "$(grep -o '<th>' <<<"$header" | wc -l)" = 14 ] ||
    Fail "the player page's header has not fourteen cells: $header"
grep -q '^<td>[0-9][0-9]*</td>'$'\r''$' "$players" || Fail "the player page has no row of a jersey number"
[ "$(tail -n 1 "$players")" = $'</html>\r' ] || Fail "the player page does not end with </html>"

expected="html=$players
rom=$image
trs=
grv="
actual=$(Files_Section "$AppDir/grvkit99.ini")
[ "$actual" = "$expected" ] || Fail "settings after both pages were saved:
$actual
expected:
$expected"
echo "PASS: both rating lists were saved from the menu as HTML pages"
