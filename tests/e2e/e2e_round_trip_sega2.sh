#!/usr/bin/env bash
# The Sega Gridvane II round trip of each of the image's three rosters (the
# import asks which): each is imported by auto-detection, kept as a data
# file, opened again and exported into a fresh copy through the wizard. The
# export writes the roster's texts into the third roster and its levels into
# all three, so the copy's third roster, and the copy's roster of the same
# number, give back the roster that was exported.
# Arguments: the built grvkit99, this folder, the image maker.
source "$2/session.bash"
source "$2/roster_commands.bash"
source "$2/round_trip.bash"
Program=$1
ImageMaker=$3

Prepare_Round_Trip 4 bin
for roster in 1 2 3; do
    copy="$Work/images/copy$roster.bin"
    Round_Trip "$copy" "roster$roster" 28 "$roster" 3
    if [ "$roster" != 3 ]; then
        Import_Image "$copy" "$roster"
        Save_Data_File "$Work/rosters/roster$roster-same.grv"
        Same_Files "$Work/rosters/roster$roster.grv" "$Work/rosters/roster$roster-same.grv" \
            "roster $roster read back from its own place in the exported image"
    fi
done
Exit_Program

# The three rosters of the image are different ones.
! cmp -s "$Work/rosters/roster1.grv" "$Work/rosters/roster2.grv" ||
    Fail "the answers 1 and 2 imported the same roster"
! cmp -s "$Work/rosters/roster2.grv" "$Work/rosters/roster3.grv" ||
    Fail "the answers 2 and 3 imported the same roster"
echo "PASS: each Sega Gridvane II roster came back from the exported image unchanged"
