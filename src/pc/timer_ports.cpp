#include "pc/timer_ports.h"

#include "pc/host.h"

namespace pc {

void TimerPorts::reset() {
    next_tick_ = pit_.period(0);
    post();
}

std::uint8_t TimerPorts::in(std::uint16_t port, Nanos now, News& news) {
    if (port == 0x43) return 0xFF;  // the control word cannot be read back
    news.changed = true;
    if (port == kPortB) {
        // Bit 4 toggles with each memory refresh (every 15 us); bit 5
        // follows timer 2's output.
        const bool refresh = (now / 15085) & 1;
        const bool out2 = (now % pit_.period(2)) < pit_.period(2) / 2;
        return std::uint8_t((port_b_ & 0x0F) | (refresh ? 0x10 : 0) | (out2 ? 0x20 : 0));
    }
    return pit_.read_data(port - 0x40, now);
}

PortDevice::Effects TimerPorts::out(std::uint16_t port, std::uint8_t value, Nanos now) {
    Effects effects = kNoEffect;
    switch (port) {
        case 0x40:
        case 0x41:
        case 0x42:
            pit_.write_data(port - 0x40, value);
            if (pit_.take_channel0_changed()) {
                next_tick_ = now + pit_.period(0);
                post();
                effects = kTimerRate;
            }
            if (pit_.take_channel2_changed()) update_speaker(now);
            break;
        case 0x43: pit_.write_control(value); break;
        case kPortB:
            port_b_ = value;
            update_speaker(now);
            break;
        default: break;
    }
    return effects;
}

void TimerPorts::tick_taken(Nanos now, bool every_tick) {
    next_tick_ += pit_.period(0);
    if (!every_tick && next_tick_ + kSecond < now) next_tick_ = now + pit_.period(0);
    post();
}

void TimerPorts::update_speaker(Nanos now) {
    const bool gate = (port_b_ & 3) == 3;
    if (speaker_.update(now, gate, pit_.divisor(2))) host_->on_speaker(speaker_.last_change());
}

}  // namespace pc
