#!/usr/bin/env bash
# The SNES Gridvane round trip: the image imported by auto-detection, kept as a data file, opened
# again, exported into a fresh copy through the wizard and the copy imported
# again; both imports give the same 28 teams.
# Arguments: the built grvkit99, this folder, the image maker.
source "$2/session.bash"
source "$2/roster_commands.bash"
source "$2/round_trip.bash"
Program=$1
ImageMaker=$3

Prepare_Round_Trip 6 smc
copy="$Work/images/copy.smc"
Round_Trip "$copy" league 28
Exit_Program

Expect_Settings_After_Round_Trip "$copy"
echo "PASS: the SNES Gridvane roster came back from the exported image unchanged"
