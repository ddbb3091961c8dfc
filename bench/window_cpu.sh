#!/usr/bin/env bash
# Host CPU use of brixdemo in the window host under a virtual X server, as
# a share of one core, in the steady state (start-up left out): waiting at
# the mouse prompt, and while the stars of the welcome screen run. Shows the
# program and the X server apart.
# Usage: [XVFB_SCREEN=WxHxD] bench/window_cpu.sh [BUILD_DIR] [SECONDS] [EXTRA BRIXDEMO OPTIONS...]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
shift 2 || true
extra=("$@")
brixdemo=$build/src/demo/brixdemo
work=$(mktemp -d)

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 ${XVFB_SCREEN:-1280x1024x24} -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
read -r -t 10 display <&"$fd"
export DISPLAY=:$display SDL_AUDIODRIVER=dummy
hz=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

measure() {  # name, settle seconds, options, script text
    printf '%s' "$4" >"$work/script"
    # shellcheck disable=SC2086
    "$brixdemo" --host=sdl $3 "${extra[@]}" --script="$work/script" >/dev/null 2>&1 &
    local pid=$!
    sleep "$2"
    local p0 x0 t0 p1 x1 t1
    p0=$(cpu_ticks $pid); x0=$(cpu_ticks $xvfb); t0=$(date +%s.%N)
    sleep "$seconds"
    p1=$(cpu_ticks $pid); x1=$(cpu_ticks $xvfb); t1=$(date +%s.%N)
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    awk -v n="$1" -v p="$((p1 - p0))" -v x="$((x1 - x0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
        'BEGIN { printf "%-28s brixdemo %5.1f%%, X server %5.1f%% of one core (over %.1f s)\n",
                 n, 100*p/hz/(t1-t0), 100*x/hz/(t1-t0), t1-t0 }'
}

measure "waiting at the mouse prompt" 3 "--no-mouse" \
    "until text \"Mouse driver not found\"
wait 600s
"
measure "welcome screen stars" 8 "" \
    "until text \"Press any key to begin\"
key SPACE
until text \"Press <ENTER> to continue\" within 30s
wait 600s
"
