# Sourced by the host CPU benchmarks: a process's time on the CPU in
# nanoseconds (the scheduler's own account, so a share of 0.05% shows as
# such and not as 0 or 1 clock tick), for all its live threads and for its
# main thread alone.

# All threads' nanoseconds on the CPU.
cpu_ns() {
    local sum=0 t v
    for t in /proc/"$1"/task/*/schedstat; do
        read -r v _ <"$t" 2>/dev/null || continue
        sum=$((sum + v))
    done
    echo "$sum"
}

# The main thread's (its task has the process's id).
main_ns() {
    local v
    read -r v _ <"/proc/$1/task/$1/schedstat"
    echo "$v"
}

now_ns() { date +%s%N; }

# The share of one core, in percent, of nanoseconds $1 over the interval
# from $2 to $3 (nanoseconds of the clock). A difference of two readings
# taken a moment apart can come out a hair below zero: that is none.
share() { awk -v c="$1" -v t0="$2" -v t1="$3" 'BEGIN { if (c < 0) c = 0; printf "%5.2f%%", 100 * c / (t1 - t0) }'; }
