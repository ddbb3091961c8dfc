// When a program on the page lets the browser have its turn. The page has
// one thread: while the program runs, nothing else on the page does, so a
// busy program gives the browser its turn at least every kBusySlice of host
// time, and a waiting one sleeps in the browser. Browsers hold back timers
// shorter than about 4 ms, so no sleep is asked for shorter than kMinSleep:
// the PC catches up with what fell due meanwhile.
#pragma once
#include <cstdint>

namespace host {

class PagePacing {
public:
    static constexpr std::int64_t kBusySlice = 16'000'000;  // host nanoseconds
    static constexpr std::int64_t kMinSleep = 4'000'000;

    // The program has run since the browser's last turn for a whole slice.
    bool turn_due(std::int64_t now) const { return now - last_turn_ >= kBusySlice; }
    // The browser had its turn (a yield or a sleep) until `now`.
    void turn_given(std::int64_t now) { last_turn_ = now; }
    // When the next turn falls due, in host nanoseconds.
    std::int64_t next_turn() const { return last_turn_ + kBusySlice; }

    // The sleep, in whole milliseconds, for a wait of `wait` host
    // nanoseconds: at least kMinSleep, rounded up; -1 (until an event) for
    // a wait with no end (wait < 0).
    static int sleep_ms(std::int64_t wait);

private:
    std::int64_t last_turn_ = 0;
};

}  // namespace host
