# Shared by the end-to-end scripts (source it; it is no test of its own).
# Gives each run a private X server on a free display with openbox as window
# manager, and a copy of the program in a folder of its own beside the
# settings and scale files it is to find, with a home folder of its own so
# that the user's settings store is never touched. Every process it starts
# is ended, and every file removed, when the script exits.

set -euo pipefail

readonly Caption='Gridvane Kit 99 [Version 0.71]'
readonly CaptionPattern='^Gridvane Kit 99 \[Version 0\.71\]$'

# Bounded waits, generous enough for a sanitizer build on a busy machine.
readonly StartSeconds=${E2E_START_SECONDS:-60}
readonly EndSeconds=30

Work=$(mktemp -d "${TMPDIR:-/tmp}/grv-e2e.XXXXXX")
AppDir=$Work/app
mkdir -p "$AppDir" "$Work/home/.config" "$Work/runtime"
chmod 700 "$Work/runtime"

Pids=()
ProgramPid=

Clean_Up()
{
    local status=$?
    local pid
    set +e
    for pid in $ProgramPid "${Pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in $ProgramPid "${Pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    if [ "$status" -ne 0 ] && [ -f "$Work/program.log" ]; then
        echo "--- program output" >&2
        cat "$Work/program.log" >&2
    fi
    rm -rf "$Work"
    exit "$status"
}
trap Clean_Up EXIT
trap 'exit 130' INT TERM

Fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to $1 seconds for the command that follows to succeed.
Wait_For()
{
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Starts Xvfb on a display it picks itself (never one in use) and openbox on it.
Start_Desktop()
{
    exec 3>"$Work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$Work/xvfb.log" 2>&1 &
    Pids+=($!)
    exec 3>&-
    Wait_For 20 test -s "$Work/display" || Fail "Xvfb did not start: $(cat "$Work/xvfb.log")"
    export DISPLAY=":$(tr -d '\n' <"$Work/display")"

    # Our own small openbox configuration: Alt+F4 asks the active window to close.
    cat >"$Work/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
</openbox_config>
EOF
    HOME=$Work/home openbox --config-file "$Work/rc.xml" --sm-disable >"$Work/openbox.log" 2>&1 &
    Pids+=($!)
    Wait_For 20 Window_Manager_Running || Fail "openbox did not start: $(cat "$Work/openbox.log")"
    # The pointer rests in a corner, away from every window, so that no tooltip opens.
    xdotool mousemove 0 0
}

Window_Manager_Running()
{
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *'window id'* ]]
}

# Copies the program into its own folder. Settings and scale files are laid
# beside it by the caller before Start_Program.
Install_Program()
{
    cp "$1" "$AppDir/grvkit99"
}

# A rating scale of 264 bytes: the version and ten position records.
Write_Default_Scale()
{
    {
        printf '0001'
        head -c 260 /dev/zero
    } >"$AppDir/default.trs"
}

# Commands put before the program, such as a measuring tool (benchmarks).
Launcher=()

Start_Program()
{
    (
        cd "$Work"
        exec env HOME="$Work/home" XDG_CONFIG_HOME="$Work/home/.config" \
            XDG_RUNTIME_DIR="$Work/runtime" QT_QPA_PLATFORM=xcb \
            "${Launcher[@]}" "$AppDir/grvkit99" >"$Work/program.log" 2>&1
    ) &
    ProgramPid=$!
}

# Echoes the main window's id once it is shown.
Wait_For_Main_Window()
{
    local id
    id=$(timeout "$StartSeconds" xdotool search --sync --onlyvisible --name "$CaptionPattern" |
        head -n 1) || true
    [ -n "$id" ] || Fail "no window titled \"$Caption\" within $StartSeconds s"
    echo "$id"
}

# Gives the window the focus, as a user's click would.
Activate()
{
    timeout 10 xdotool windowactivate --sync "$1" >/dev/null 2>&1 ||
        xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
}

# Waits for the program to end by itself; fails when it does not, or not cleanly.
Expect_Program_Ends()
{
    local deadline=$((SECONDS + EndSeconds))
    while kill -0 "$ProgramPid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || Fail "the program did not end within $EndSeconds s"
        sleep 0.05
    done
    local status=0
    wait "$ProgramPid" || status=$?
    ProgramPid=
    [ "$status" -eq 0 ] || Fail "the program ended with status $status"
}

# The key=value lines of section [files] of a settings file, carriage returns dropped.
Files_Section()
{
    tr -d '\r' <"$1" | awk '
        /^\[/ { inside = (tolower($0) == "[files]"); next }
        inside && NF { print }'
}

# ---- What a user does: windows found by title, keys typed into them. Every
# step waits for what its keys act on (the window with the keyboard focus, the
# open menu) before it sends them; no step trusts a delay.

# Bounded wait for a window or a menu to appear, take the focus or go,
# generous for a sanitizer build on a busy machine.
readonly DialogSeconds=${E2E_DIALOG_SECONDS:-60}

Visible_Window()
{
    xdotool search --onlyvisible --name "$1"
}

Not_Shown()
{
    ! Visible_Window "$1"
}

# Whether the keyboard focus is in the window $1.
Has_Focus()
{
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Gives the window $1 the keyboard focus and waits until it has it; $2 names
# the window for the failure. The window manager is asked again while the
# focus stays away.
Focus()
{
    local id=$1 deadline=$((SECONDS + DialogSeconds))
    until Has_Focus "$id"; do
        [ "$SECONDS" -lt "$deadline" ] || Fail "$2 did not get the keyboard focus"
        Wait_For 2 Has_Focus "$id" && return 0
        Activate "$id"
    done
}

# Whether one of the program's menus is open: an open menu is a window of its
# own that the window manager does not manage (override-redirect). Qt marks
# only the first showing of a menu as one, so its type is not asked, only
# that it is no tooltip.
Menu_Shown()
{
    local id
    for id in $(xdotool search --onlyvisible --classname '^grvkit99$' 2>/dev/null); do
        [[ $(xwininfo -id "$id" 2>/dev/null) == *'Override Redirect State: yes'* ]] &&
            [[ $(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) != *TOOLTIP* ]] &&
            return 0
    done
    return 1
}

No_Menu_Shown()
{
    ! Menu_Shown
}

# Echoes the id of the window titled exactly $1 once it is shown and has the
# focus, so that keys typed next reach it. A failed command's "Read Me"
# message, shown instead, fails the test.
Wait_For_Dialog()
{
    local title=$1 id= deadline=$((SECONDS + DialogSeconds))
    until id=$(xdotool search --onlyvisible --name "^($title|Read Me)\$" 2>/dev/null | head -n 1) &&
        [ -n "$id" ]; do
        [ "$SECONDS" -lt "$deadline" ] || Fail "no \"$title\" window"
        sleep 0.05
    done
    [ "$title" = 'Read Me' ] || Expect_No_Message "waiting for \"$title\""
    Focus "$id" "the \"$title\" window"
    echo "$id"
}

Wait_Gone()
{
    Wait_For "$DialogSeconds" Not_Shown "^$1\$" || Fail "the \"$1\" window did not close"
}

# Fails when a "Read Me" message is shown; $1 says after what.
Expect_No_Message()
{
    ! Visible_Window '^Read Me$' >/dev/null 2>&1 || Fail "a \"Read Me\" message after $1"
}

# The file dialog titled $1 (its name box has the focus): the path $2 typed
# over whatever the box proposes, and confirmed. The completion list, which
# the dialog opens by itself once it has read the folder, may take the
# Return: when the dialog is still there, with the focus and no message, at
# the end of the bound, the Return is given once more.
Choose_In_Dialog()
{
    local title=$1 path=$2 id attempt
    id=$(Wait_For_Dialog "$title")
    xdotool key ctrl+a type --delay 5 "$path"
    for attempt in 1 2; do
        xdotool key Return
        Wait_For "$DialogSeconds" Not_Shown "^$title\$" && return 0
        Expect_No_Message "typing $path into \"$title\""
        Has_Focus "$id" || break
    done
    Fail "the \"$title\" dialog did not take $path"
}

# A menu entry of the main window chosen by keys, e.g. Menu f i for File >
# Import Data: Alt and the menu's access key once the main window has the
# focus, the keys that follow once the menu is open; the step ends when the
# menu has closed. A child window opened by the entry lives inside the main
# window, where the next keys reach it in order.
Menu()
{
    local menu=$1
    shift
    Focus "$MainWindow" "the main window"
    Wait_For "$DialogSeconds" No_Menu_Shown || Fail "a menu was still open before Alt+$menu"
    xdotool key "alt+$menu"
    Wait_For "$DialogSeconds" Menu_Shown || Fail "Alt+$menu opened no menu"
    xdotool key --delay 20 "$@"
    Wait_For "$DialogSeconds" No_Menu_Shown || Fail "the menu stayed open after Alt+$menu $*"
}

# Starts the program and keeps its main window's id in MainWindow.
MainWindow=
Start_And_Wait()
{
    Start_Program
    MainWindow=$(Wait_For_Main_Window)
    Focus "$MainWindow" "the main window"
}

Exit_Program()
{
    Menu f x
    Expect_Program_Ends
}
