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
hz=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
threads() { ls "/proc/$1/task" | wc -l; }

measure() {  # name, mode
    "$program" "$2" --host=sdl >/dev/null 2>&1 &
    local pid=$!
    sleep 3  # start-up, and a silent device closed
    local p0 t0 p1 t1 n
    p0=$(cpu_ticks $pid); t0=$(date +%s.%N)
    sleep "$seconds"
    p1=$(cpu_ticks $pid); t1=$(date +%s.%N); n=$(threads $pid)
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
    awk -v name="$1" -v p="$((p1 - p0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" -v n="$n" \
        'BEGIN { printf "%-32s %5.2f%% of one core over %.1f s, %d threads at the end\n",
                 name, 100*p/hz/(t1-t0), t1-t0, n }'
}

measure "tune playing, program in getch" tune
measure "silent, program in getch" quiet
