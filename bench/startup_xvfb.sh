#!/usr/bin/env bash
# The whole program's start-up as a user sees it: the time from starting the
# executable until its main window is shown under Xvfb with openbox, and the
# peak memory (maximum resident set) of the run, which ends by File > Exit.
# Usage: bench/startup_xvfb.sh [path of grvkit99 [runs]]
here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/src/grvkit99}
runs=${2:-10}
[ -x "$program" ] || { echo "no program at $program (build it first)" >&2; exit 2; }
source "$here/../tests/e2e/session.bash"

Install_Program "$program"
Write_Default_Scale
printf '[files]\nhtml=\nrom=\ntrs=\ngrv=\n' >"$AppDir/grvkit99.ini"
Start_Desktop
Launcher=(/usr/bin/time -v -o "$Work/time.log")

Now_Ms() { echo $(($(date +%s%N) / 1000000)); }
Window_Shown() { xdotool search --onlyvisible --name "$CaptionPattern" >/dev/null 2>&1; }

times=()
memory=()
for ((run = 1; run <= runs; run++)); do
    started=$(Now_Ms)
    Start_Program
    deadline=$((SECONDS + StartSeconds))
    until Window_Shown; do
        [ "$SECONDS" -lt "$deadline" ] || Fail "no window within $StartSeconds s"
    done
    times+=($(($(Now_Ms) - started)))
    window=$(Wait_For_Main_Window)
    Activate "$window"
    xdotool key --delay 100 alt+f x
    Expect_Program_Ends
    memory+=($(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$Work/time.log"))
done

Median()
{
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
echo "runs: $runs"
echo "time to window (ms): median $(Median "${times[@]}"), all: ${times[*]}"
echo "peak memory (MB): median $(($(Median "${memory[@]}") / 1024)), all (kB): ${memory[*]}"
