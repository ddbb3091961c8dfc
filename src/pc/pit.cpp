#include "pc/pit.h"

#include <cmath>

namespace pc {

// The input clock is 14.31818 MHz / 12 = 13125000/11 Hz, so a count lasts
// exactly 17600/21 ns: the period in whole nanoseconds, rounded.
Nanos Pit::period_of(std::uint32_t divisor) { return (Nanos(divisor) * 17600 + 10) / 21; }

void Pit::write_control(std::uint8_t v) {
    int channel = v >> 6;
    if (channel == 3) return;  // read-back command: not used by DOS programs here
    Channel& c = ch_[channel];
    int access = (v >> 4) & 3;
    if (access == 0) {  // counter latch
        c.latched = true;
        return;
    }
    c.access = std::uint8_t(access);
    c.mode = (v >> 1) & 7;
    c.write_high = false;
    c.read_high = false;
}

void Pit::write_data(int channel, std::uint8_t v) {
    Channel& c = ch_[channel];
    bool complete = false;
    switch (c.access) {
        case 1: c.partial = v; complete = true; break;
        case 2: c.partial = std::uint16_t(v << 8); complete = true; break;
        default:
            if (!c.write_high) {
                c.partial = v;
                c.write_high = true;
            } else {
                c.partial = std::uint16_t(c.partial | (v << 8));
                c.write_high = false;
                complete = true;
            }
    }
    if (!complete) return;
    c.reload = c.partial;
    c.period = period_of(divisor(channel));
    if (channel == 0) ch0_changed_ = true;
    if (channel == 2) ch2_changed_ = true;
}

std::uint8_t Pit::read_data(int channel, Nanos now) {
    Channel& c = ch_[channel];
    if (!c.latched || !c.read_high) {
        // The count runs down from the reload value at the PIT's rate.
        double elapsed = double(now - c.loaded_at) * kPitHz / 1e9;
        std::uint32_t d = divisor(channel);
        std::uint32_t count = d - std::uint32_t(std::fmod(elapsed, double(d)));
        if (c.mode == 3) count = (count * 2) % d;  // square wave counts by twos
        c.latch = std::uint16_t(count);
    }
    std::uint8_t out;
    if (c.access == 1) {
        out = c.latch & 0xFF;
        c.latched = false;
    } else if (c.access == 2) {
        out = c.latch >> 8;
        c.latched = false;
    } else if (!c.read_high) {
        out = c.latch & 0xFF;
        c.read_high = true;
    } else {
        out = c.latch >> 8;
        c.read_high = false;
        c.latched = false;
    }
    return out;
}

}  // namespace pc
