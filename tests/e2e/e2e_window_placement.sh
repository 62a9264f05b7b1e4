#!/usr/bin/env bash
# The main window opens at its outer size of 9090 x 5325 twips (606 x 355
# pixels, the window manager's frame included), centred on the screen.
# Arguments: the built grvkit99, this folder.
source "$2/session.bash"

Install_Program "$1"
Start_Desktop
Start_Program
window=$(Wait_For_Main_Window)
MainWindow=$window

# The outer rectangle: the client's place and size widened by the frame.
Outer_Geometry()
{
    local extents left right top bottom x y w h
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    x=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
    w=$(xwininfo -id "$window" | sed -n 's/^ *Width: *//p')
    h=$(xwininfo -id "$window" | sed -n 's/^ *Height: *//p')
    echo "$((x - left)),$((y - top)) $((w + left + right))x$((h + top + bottom))"
}

# Centred on the 1280 x 1024 screen of the session.
expected="337,334 606x355"
Is_Placed() { [ "$(Outer_Geometry)" = "$expected" ]; }
Wait_For 10 Is_Placed || Fail "outer geometry $(Outer_Geometry || true), expected $expected"

Exit_Program
echo "PASS: the window opened centred at its outer size"
