# The File-menu commands on rosters as a user gives them, by access keys and
# typed paths (source it after session.bash; it is no test of its own).
# A command that fails shows a "Read Me" message, which the wait for the next
# command's dialog (or the program's end) reports.

# Import Data from the image $1; $2, when given, answers the roster prompt of
# a Sega Gridvane II image. The filter stays on Auto Detect.
Import_Image()
{
    Menu f i
    Choose_In_Dialog 'Open' "$1"
    if [ $# -ge 2 ]; then
        Wait_For_Dialog 'Choose a Roster' >/dev/null
        xdotool key ctrl+a
        xdotool type --delay 10 "$2"
        xdotool key Return
        Wait_Gone 'Choose a Roster'
    fi
}

# Save As the data file $1 (a new file or one replaced).
Save_Data_File()
{
    local before
    before=$(Inode_Of "$1")
    Menu f a
    Choose_In_Dialog 'Save As' "$1"
    Wait_For "$DialogSeconds" File_Replaced "$1" "$before" || Fail "Save As wrote no $1"
}

Open_Data_File()
{
    Menu f o
    Choose_In_Dialog 'Open' "$1"
}

# Export Data into the image $1: every page of the wizard mapped by Auto, then
# Finish. Tab order of the wizard: the five team buttons, Auto, < Back,
# Next >, Finish; the keys skip the disabled < Back on the first page and the
# disabled Next > on the last, where the focus has moved on to Finish.
Export_Image()
{
    local before page
    before=$(Inode_Of "$1")
    Menu f e
    Choose_In_Dialog 'Save As' "$1"
    Wait_For_Dialog 'Export Data' >/dev/null
    local keys=(Tab Tab Tab Tab Tab space Tab space)
    for page in 1 2 3 4; do
        keys+=(shift+Tab shift+Tab space Tab Tab space)
    done
    keys+=(shift+Tab shift+Tab space Tab Tab space)
    xdotool key --delay 20 "${keys[@]}"
    Wait_Gone 'Export Data'
    Wait_For "$DialogSeconds" File_Replaced "$1" "$before" || Fail "the export left $1 as it was"
    Expect_No_Message "exporting into $1"
}

# Every file the program writes is renamed over its target when complete.
Inode_Of()
{
    stat -c %i "$1" 2>/dev/null || echo none
}

File_Replaced()
{
    [ -s "$1" ] && [ "$(Inode_Of "$1")" != "$2" ]
}

# The team count of a data file (little-endian word after the 14-byte magic).
Team_Count_Of()
{
    od -An -tu2 -j14 -N2 --endian=little "$1" | tr -d ' '
}

Same_Files()
{
    cmp -s "$1" "$2" || Fail "$3: $1 and $2 differ at $(cmp "$1" "$2" | sed 's/.*: //')"
}
