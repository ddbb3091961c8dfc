#!/usr/bin/env bash
# Host CPU use of a program waiting in getch() in the window host, under a
# virtual X server with SDL's dummy audio driver, as a share of one core over
# a steady stretch: while a SoundQ plays a tune (the timer at 500 Hz, a note
# every 100 ms), and with the speaker silent (the audio device closed).
# Usage: bench/tune_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
program=$build/bench/tune_idle_program

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
read -r -t 10 display <&"$fd"
export DISPLAY=:$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# shellcheck source=bench/cpu_share.sh
. "$(dirname "$0")/cpu_share.sh"
threads() { ls "/proc/$1/task" | wc -l; }

measure() {  # name, mode
    "$program" "$2" --host=sdl >/dev/null 2>&1 &
    local pid=$!
    sleep 3  # start-up, and a silent device closed
    local p0 t0 p1 t1 n
    p0=$(cpu_ns $pid); t0=$(now_ns)
    sleep "$seconds"
    p1=$(cpu_ns $pid); t1=$(now_ns); n=$(threads $pid)
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    printf '%-32s %s of one core over %d s, %d threads at the end\n' \
        "$1" "$(share $((p1 - p0)) $t0 $t1)" "$(( (t1 - t0) / 1000000000 ))" "$n"
}

measure "tune playing, program in getch" tune
measure "silent, program in getch" quiet
