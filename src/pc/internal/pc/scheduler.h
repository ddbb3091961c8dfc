// The PC's timed events. Each source of them (the timer, the keyboard
// controller, the mouse driver, the retrace, the host) keeps one event
// here, which it posts itself whenever its state moves it: when it next has
// something to do, and when a program that waits wakes for it. A poll point
// compares the time with next() alone; a waiting PC sleeps to next_wake().
//
// An interrupt that falls due while the CPU or the interrupt controller
// shuts it out waits parked, waking nothing, until the way may be open
// again (unpark): then it is looked at once more.
#pragma once
#include <array>
#include <cstdint>

#include "pc/types.h"

namespace pc {

// In the order a run of due events serves them (kRetrace last).
enum class EventSource : std::uint8_t { kTimer, kHost, kKeyboard, kMouse, kRetrace };

class Scheduler {
public:
    static constexpr int kSources = int(EventSource::kRetrace) + 1;
    // Due at any time: "as soon as the program reaches a poll point".
    static constexpr Nanos kAtOnce = 0;

    // The source's next event: it runs at `at` (kNever: nothing before the
    // program acts), and a waiting program wakes for it at `wake` (kNever:
    // the PC sleeps past it, and it runs when the PC next wakes).
    void post(EventSource s, Nanos at, Nanos wake) {
        Slot& slot = slots_[index(s)];
        const Nanos was = slot.at;
        slot.at = at, slot.wake = wake;
        parked_ &= std::uint8_t(~bit(s));
        if (at <= next_) next_ = at;
        else if (was == next_) find_next();  // the earliest moved later
    }
    // An event that wakes a waiting program at its own time.
    void post(EventSource s, Nanos at) { post(s, at, at); }

    // The source's event fell due, but its interrupt cannot be taken now.
    void park(EventSource s) {
        post(s, kNever, kNever);
        parked_ |= bit(s);
    }
    // The way for an interrupt may be open again (interrupts enabled, an
    // end of interrupt, a new mask): every parked event is due at once.
    void unpark() {
        if (parked_) [[unlikely]] unpark_all();
    }

    // A source that wakes a waiting program only when the program looked at
    // it since it last waited keeps that in `watched`, which the program's
    // reads set and forget_watches() clears.
    void watch_with(EventSource s, bool& watched) { slots_[index(s)].watched = &watched; }
    void forget_watches() {
        for (Slot& slot : slots_)
            if (slot.watched) *slot.watched = false;
    }

    Nanos next() const { return next_; }
    bool due(EventSource s, Nanos now) const { return slots_[index(s)].at <= now; }

    // When a waiting program next wakes.
    Nanos next_wake() const {
        Nanos t = kNever;
        for (const Slot& slot : slots_)
            if (wakes(slot) && slot.wake < t) t = slot.wake;
        return t;
    }
    // A PC that sleeps to `target` passes the source's event without waking
    // for it.
    bool sleeps_past(EventSource s, Nanos target) const {
        const Slot& slot = slots_[index(s)];
        return slot.at < target && !wakes(slot);
    }

private:
    struct Slot {
        Nanos at = kNever;
        Nanos wake = kNever;
        bool* watched = nullptr;
    };
    static constexpr int index(EventSource s) { return int(s); }
    static constexpr std::uint8_t bit(EventSource s) { return std::uint8_t(1u << index(s)); }
    static bool wakes(const Slot& slot) { return !slot.watched || *slot.watched; }
    void find_next() {
        Nanos t = kNever;
        for (const Slot& slot : slots_) t = slot.at < t ? slot.at : t;
        next_ = t;
    }
    void unpark_all() {
        for (int i = 0; i < kSources; ++i)
            if (parked_ & (1u << i)) slots_[std::size_t(i)].at = slots_[std::size_t(i)].wake = kAtOnce;
        parked_ = 0;
        next_ = kAtOnce;
    }

    // First, so that it shares the poll point's cache line with the clock.
    Nanos next_ = kNever;
    std::uint8_t parked_ = 0;
    std::array<Slot, kSources> slots_{};
};

}  // namespace pc
