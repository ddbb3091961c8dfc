// The PC's I/O ports: each device answers the ports it owns, registered with
// the port decoder, which hands every IN and OUT of the program to the
// device at that port.
#pragma once
#include <array>
#include <cstdint>

#include "pc/types.h"

namespace pc {

class PortDevice {
public:
    // What a read tells the poll point it is, besides its value.
    struct News {
        bool changed = false;  // differs from the program's last read: not a wait
        bool input = false;    // the keyboard or the mouse was looked at
    };
    // What a write means to the rest of the PC, besides the device itself
    // (which posts its own timed events).
    enum Effects : std::uint8_t {
        kNoEffect = 0,
        kOpensInterrupts = 1,  // an interrupt held back may be taken now
        kTimerRate = 2,        // IRQ0's rate changed: the PC's pace follows it
    };
    virtual ~PortDevice() = default;
    virtual std::uint8_t in(std::uint16_t port, Nanos now, News& news) = 0;
    virtual Effects out(std::uint16_t port, std::uint8_t value, Nanos now) = 0;
};

class PortDecoder {
public:
    // The ISA bus decodes the low ten bits of a port number; ports at 400h
    // and above reach no device of this PC.
    static constexpr std::size_t kPorts = 0x400;

    void attach(std::uint16_t port, PortDevice& device) { devices_[port] = &device; }
    void attach(std::uint16_t first, std::uint16_t last, PortDevice& device) {
        for (std::uint32_t p = first; p <= last; ++p) attach(std::uint16_t(p), device);
    }
    // The device at `port`, or nullptr where none answers (a read gives FFh).
    PortDevice* at(std::uint16_t port) const { return port < kPorts ? devices_[port] : nullptr; }

private:
    std::array<PortDevice*, kPorts> devices_{};
};

}  // namespace pc
