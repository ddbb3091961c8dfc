#!/usr/bin/env bash
# Host CPU use of brixdemo in the window host under a virtual X server, as
# a share of one core, in the steady state (start-up left out): waiting at
# the mouse prompt, waiting at the welcome prompt, and while the stars of the
# welcome screen run. Shows the program's main thread, its other threads
# (audio) and the X server apart. With a second build, the two take turns in
# each round, so that both meet the same machine load.
# Usage: [XVFB_SCREEN=WxHxD] [ROUNDS=n] [COMPARE=OTHER_BUILD_DIR]
#        bench/window_cpu.sh [BUILD_DIR] [SECONDS] [EXTRA BRIXDEMO OPTIONS...]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
shift 2 || true
extra=("$@")
builds=("$build")
[ -n "${COMPARE:-}" ] && builds+=("$COMPARE")
rounds=${ROUNDS:-1}
work=$(mktemp -d)

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 ${XVFB_SCREEN:-1280x1024x24} -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
read -r -t 10 display <&"$fd"
export DISPLAY=:$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# shellcheck source=bench/cpu_share.sh
. "$(dirname "$0")/cpu_share.sh"

measure() {  # build, name, settle seconds, options, script text
    printf '%s' "$5" >"$work/script"
    # shellcheck disable=SC2086
    "$1/src/demo/brixdemo" --host=sdl $4 "${extra[@]}" --script="$work/script" >/dev/null 2>&1 &
    local pid=$!
    sleep "$3"
    local p0 m0 x0 t0 p1 m1 x1 t1
    p0=$(cpu_ns $pid); m0=$(main_ns $pid); x0=$(cpu_ns $xvfb); t0=$(now_ns)
    sleep "$seconds"
    p1=$(cpu_ns $pid); m1=$(main_ns $pid); x1=$(cpu_ns $xvfb); t1=$(now_ns)
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    printf '%-29s %-22s brixdemo %s (main %s, other threads %s), X server %s of one core (over %.1f s)\n' \
        "$2" "$1" "$(share $((p1 - p0)) $t0 $t1)" "$(share $((m1 - m0)) $t0 $t1)" \
        "$(share $((p1 - p0 - m1 + m0)) $t0 $t1)" "$(share $((x1 - x0)) $t0 $t1)" "$(( (t1 - t0) / 1000000000 ))"
}

for ((round = 1; round <= rounds; ++round)); do
    for b in "${builds[@]}"; do
        measure "$b" "waiting at the mouse prompt" 3 "--no-mouse" \
            "until text \"Mouse driver not found\"
wait 600s
"
    done
    for b in "${builds[@]}"; do
        measure "$b" "waiting at the welcome prompt" 4 "" \
            "until text \"Press any key to begin\"
wait 600s
"
    done
    for b in "${builds[@]}"; do
        measure "$b" "welcome screen stars" 8 "" \
            "until text \"Press any key to begin\"
key SPACE
until text \"Press <ENTER> to continue\" within 30s
wait 600s
"
    done
done
