#include "host/launcher/stop_signals.h"

#include <signal.h>

#include <atomic>
#include <iterator>

namespace host {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<int> caught_signal{0};
struct sigaction previous[std::size(kSignals)];

int slot_of(int sig) {
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (kSignals[i] == sig) return int(i);
    return 0;
}

// Async-signal-safe: an atomic store, or sigaction and raise.
void on_stop_signal(int sig) {
    int none = 0;
    if (caught_signal.compare_exchange_strong(none, sig)) return;
    // Asked twice: the signal takes the course it had before.
    sigaction(sig, &previous[slot_of(sig)], nullptr);
    raise(sig);
}

}  // namespace

StopSignals::StopSignals() {
    caught_signal = 0;
    struct sigaction sa {};
    sa.sa_handler = on_stop_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], &sa, &previous[i]);
        // A signal the run was started to ignore (SIGHUP under nohup) stays ignored.
        if (previous[i].sa_handler == SIG_IGN) sigaction(kSignals[i], &previous[i], nullptr);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

int StopSignals::caught() { return caught_signal.load(std::memory_order_relaxed); }

}  // namespace host
