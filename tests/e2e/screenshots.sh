#!/usr/bin/env bash
# Takes the pictures of the rating windows for the README on a private X
# server with openbox. Not a test: run it by hand after a change of their look.
# Arguments: the built take_screenshots tool, this folder, the picture folder.
source "$2/session.bash"

Start_Desktop
mkdir -p "$3"
env HOME="$Work/home" XDG_CONFIG_HOME="$Work/home/.config" XDG_RUNTIME_DIR="$Work/runtime" \
    QT_QPA_PLATFORM=xcb "$1" "$(cd "$3" && pwd)"
