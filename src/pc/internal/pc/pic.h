// The interrupt controller (8259A) at ports 20h and 21h, as far as a program
// of the period used it: the mask of IRQs (21h), and the end of the timer's
// interrupt (20h), without which IRQ0 comes no more.
#pragma once
#include <cstdint>

#include "pc/port_device.h"

namespace pc {

class Pic : public PortDevice {
public:
    static constexpr std::uint16_t kCommandPort = 0x20, kMaskPort = 0x21;

    void attach_to(PortDecoder& ports) { ports.attach(kCommandPort, kMaskPort, *this); }

    bool masked(int irq) const { return (mask_ >> irq) & 1; }
    // IRQ0 was delivered; it is in service until the program's (or the
    // BIOS's) end of interrupt.
    void take_irq0() { irq0_in_service_ = true; }
    bool irq0_in_service() const { return irq0_in_service_; }

    std::uint8_t in(std::uint16_t port, Nanos, News&) override {
        return port == kMaskPort ? mask_ : std::uint8_t(irq0_in_service_ ? 0x01 : 0x00);
    }
    // A new mask or an end of interrupt may let the next IRQ through.
    Effects out(std::uint16_t port, std::uint8_t value, Nanos) override {
        if (port == kMaskPort) mask_ = value;
        else if (value == 0x20) irq0_in_service_ = false;  // non-specific end of interrupt
        return kOpensInterrupts;
    }

private:
    std::uint8_t mask_ = 0;
    bool irq0_in_service_ = false;
};

}  // namespace pc
