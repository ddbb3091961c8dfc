// The programmable interval timer (8253/8254) at ports 40h-43h. Channel 0
// drives IRQ0; channel 2, gated through port 61h, drives the speaker.
#pragma once
#include <cstdint>

#include "pc/types.h"

namespace pc {

constexpr double kPitHz = 1193181.8181818;  // 14.31818 MHz / 12

class Pit {
public:
    void write_control(std::uint8_t v);
    void write_data(int channel, std::uint8_t v);
    std::uint8_t read_data(int channel, Nanos now);

    // Reload value, 1-65536 (a programmed 0 counts as 65536).
    std::uint32_t divisor(int channel) const { return ch_[channel].reload ? ch_[channel].reload : 65536; }
    // One period of the channel's output, in PC nanoseconds (kept with the
    // reload: it is read at every tick and every read of port 61h).
    Nanos period(int channel) const { return ch_[channel].period; }
    double frequency(int channel) const { return kPitHz / divisor(channel); }

    // Set when channel 0's reload changed, so that IRQ0's next tick moves.
    bool take_channel0_changed() {
        bool c = ch0_changed_;
        ch0_changed_ = false;
        return c;
    }
    // Set when channel 2's reload changed, so the speaker retunes.
    bool take_channel2_changed() {
        bool c = ch2_changed_;
        ch2_changed_ = false;
        return c;
    }

private:
    struct Channel {
        std::uint16_t reload = 0;
        std::uint8_t access = 3;     // 1 low byte, 2 high byte, 3 low then high
        std::uint8_t mode = 3;
        bool write_high = false;     // next data write is the high byte
        bool read_high = false;
        bool latched = false;
        std::uint16_t latch = 0;
        std::uint16_t partial = 0;
        Nanos loaded_at = 0;
        Nanos period = period_of(65536);
    };
    static Nanos period_of(std::uint32_t divisor);
    Channel ch_[3];
    bool ch0_changed_ = false, ch2_changed_ = false;
};

}  // namespace pc
