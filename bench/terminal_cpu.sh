#!/usr/bin/env bash
# Host CPU use of brixdemo in the terminal host, in an 80x25 tmux terminal,
# as a share of one core in the steady state: waiting at the mouse prompt,
# at the welcome prompt, and while the stars of the welcome screen run. The
# tmux server's share is shown apart. With a second build, the two take
# turns in each round.
# Usage: [ROUNDS=n] [COMPARE=OTHER_BUILD_DIR] bench/terminal_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
builds=("$build")
[ -n "${COMPARE:-}" ] && builds+=("$COMPARE")
rounds=${ROUNDS:-1}
work=$(mktemp -d)
sock=brix-terminal-cpu-$$
trap 'tmux -L "$sock" kill-server 2>/dev/null; rm -rf "$work"' EXIT
# shellcheck source=bench/cpu_share.sh
. "$(dirname "$0")/cpu_share.sh"

measure() {  # build, name, settle seconds, options, script text
    printf '%s' "$5" >"$work/script"
    tmux -L "$sock" kill-server 2>/dev/null || true
    tmux -L "$sock" -f /dev/null new-session -d -x 80 -y 25 \
        "exec $1/src/demo/brixdemo --host=terminal --mute $4 --script=$work/script 2>/dev/null"
    local pid server
    pid=$(tmux -L "$sock" list-panes -F '#{pane_pid}')
    server=$(tmux -L "$sock" display-message -p '#{pid}')
    sleep "$3"
    local p0 s0 t0 p1 s1 t1
    p0=$(cpu_ns "$pid"); s0=$(cpu_ns "$server"); t0=$(now_ns)
    sleep "$seconds"
    p1=$(cpu_ns "$pid"); s1=$(cpu_ns "$server"); t1=$(now_ns)
    tmux -L "$sock" kill-server 2>/dev/null || true
    printf '%-29s %-22s brixdemo %s, tmux %s of one core (over %d s)\n' \
        "$2" "$1" "$(share $((p1 - p0)) $t0 $t1)" "$(share $((s1 - s0)) $t0 $t1)" "$(( (t1 - t0) / 1000000000 ))"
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
