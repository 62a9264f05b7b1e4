# The round trip of one edition's image through the program (source it after
# session.bash and roster_commands.bash): the image imported by auto-detection
# and kept as a data file, the data file opened again and exported into a
# fresh copy of the image through the wizard, and the copy imported again; the
# two imports must give the same roster, byte for byte as data files.

# Lays out the desktop, the program and the image of edition $1 as
# $Work/images/league.$2 (its teams named as the game names them).
Prepare_Round_Trip()
{
    Install_Program "$Program"
    Write_Default_Scale
    mkdir -p "$Work/images" "$Work/rosters"
    Image="$Work/images/league.$2"
    "$ImageMaker" --league-names "$1" "$Image" || Fail "the image of edition $1 could not be made"
    printf '[files]\nhtml=\nrom=\ntrs=\ngrv=\n' >"$AppDir/grvkit99.ini"
    Start_Desktop
    Start_And_Wait
}

# One round trip into the copy $1 (made afresh from the image): $2 names the
# data files, $3 the team count expected, $4 (optional) the roster to import
# from the image, $5 the roster to import from the copy.
Round_Trip()
{
    local copy=$1 name=$2 teams=$3 roster=${4:-} copyRoster=${5:-}
    local first="$Work/rosters/$name.grv" again="$Work/rosters/$name-again.grv"
    cp "$Image" "$copy"

    Import_Image "$Image" ${roster:+"$roster"}
    Save_Data_File "$first"
    [ "$(Team_Count_Of "$first")" = "$teams" ] ||
        Fail "$name: the data file holds $(Team_Count_Of "$first") teams, not $teams"
    Open_Data_File "$first"
    Export_Image "$copy"
    Import_Image "$copy" ${copyRoster:+"$copyRoster"}
    Save_Data_File "$again"
    Same_Files "$first" "$again" "$name: the roster read back from the exported image"
}

# After one round trip into the copy $1 and the program's exit: the settings
# file remembers the copy as the last image and the second data file.
Expect_Settings_After_Round_Trip()
{
    local expected="html=
rom=$1
trs=
grv=$Work/rosters/league-again.grv"
    local actual
    actual=$(Files_Section "$AppDir/grvkit99.ini")
    [ "$actual" = "$expected" ] || Fail "settings after the round trip:
$actual
expected:
$expected"
}
