// The interval timer's ports (40h-43h) and port B of the system board
// (61h: the speaker's gate, the refresh toggle, timer 2's output). Channel 0
// is IRQ0's rate: this device keeps the time of the next tick and posts it.
#pragma once
#include <cstdint>

#include "pc/pit.h"
#include "pc/port_device.h"
#include "pc/scheduler.h"
#include "pc/speaker.h"

namespace pc {

class Host;

class TimerPorts : public PortDevice {
public:
    // `host` is the machine's, followed wherever it points (each change of
    // the tone goes to it).
    TimerPorts(Pit& pit, Speaker& speaker, Scheduler& events, Host* const& host)
        : pit_(pit), speaker_(speaker), events_(events), host_(host) {}

    void attach_to(PortDecoder& ports) {
        ports.attach(0x40, 0x43, *this);
        ports.attach(kPortB, *this);
    }
    // Power-on: the first tick one period from time 0.
    void reset();

    std::uint8_t in(std::uint16_t port, Nanos now, News& news) override;
    // Says kTimerRate when channel 0's rate changed.
    Effects out(std::uint16_t port, std::uint8_t value, Nanos now) override;

    // When IRQ0 next falls due (it may be past, while the CPU keeps it out).
    Nanos next_tick() const { return next_tick_; }
    // IRQ0 is taken for the tick due at next_tick(): the next one is a
    // period later, or, for a PC that fell far behind (a stopped host), a
    // period from `now` unless `every_tick` (ticks the PC slept past, each
    // of which the day's count needs).
    void tick_taken(Nanos now, bool every_tick);

private:
    static constexpr std::uint16_t kPortB = 0x61;
    void post() { events_.post(EventSource::kTimer, next_tick_); }
    void update_speaker(Nanos now);

    Pit& pit_;
    Speaker& speaker_;
    Scheduler& events_;
    Host* const& host_;
    Nanos next_tick_ = 0;
    std::uint8_t port_b_ = 0;
};

}  // namespace pc
