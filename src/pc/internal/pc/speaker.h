// The PC speaker: a square wave at PIT channel 2's frequency while both low
// bits of port 61h are set.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "pc/types.h"

namespace pc {

struct SpeakerChange {
    Nanos at;
    std::uint32_t hz;  // 0: silent
};

class Speaker {
public:
    // Called with the gate (both low bits of port 61h) and timer 2's
    // divisor; true when the tone changed (then last_change() is it).
    bool update(Nanos now, bool gate, std::uint32_t divisor);
    std::uint32_t hz() const { return hz_; }

    // The run time's sound() names the tone it is about to set: while timer
    // 2 holds that divisor the tone is logged at the frequency asked for (a
    // divisor stands for a range of frequencies: 29 is anything from 39773
    // to 41144 Hz). A divisor set any other way is logged as it sounds.
    void name_tone(std::uint32_t hz, std::uint32_t divisor) { named_hz_ = hz, named_divisor_ = divisor; }

    const SpeakerChange& last_change() const { return last_; }

    // The changes from when a reader asked for them (keep_log) to when it
    // last took them (clear_log), in order. The machine hands each change
    // to the host as it comes, so with no reader none is kept: a tune
    // played for hours costs no memory.
    void keep_log() { keep_log_ = true; }
    const std::vector<SpeakerChange>& log() const { return log_; }
    void clear_log() { log_.clear(); }

private:
    std::uint32_t hz_ = 0;
    bool gate_ = false;
    std::uint32_t divisor_ = 0;
    std::uint32_t named_hz_ = 0, named_divisor_ = 0;
    SpeakerChange last_{0, 0};
    bool keep_log_ = false;
    std::vector<SpeakerChange> log_;
};

}  // namespace pc
