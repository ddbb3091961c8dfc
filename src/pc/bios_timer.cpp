// The BIOS timer: the handler of IRQ0 (vector 08h) counting the ticks of the
// day, and interrupt 1Ah, which reads them.
#include "pc/machine.h"

namespace pc {

void bios_timer_handler() {
    Machine& m = Machine::current();
    std::uint32_t addr = linear(bda::kSegment, bda::kTicks);
    std::uint32_t ticks = m.memory.dword(addr) + 1;
    if (ticks >= kTicksPerDay) {
        ticks = 0;
        m.memory.set_bda_byte(bda::kMidnight, 1);
        ++m.days_passed;
    }
    m.memory.set_dword(addr, ticks);
    m.call_vector(0x1C);  // the program's hook on every tick
    m.out(0x20, 0x20);
}

void time_services(Machine& m, Registers& r) {
    switch (r.ah()) {
        case 0x00: {
            std::uint32_t t = m.ticks();
            r.cx = std::uint16_t(t >> 16);
            r.dx = std::uint16_t(t & 0xFFFF);
            r.set_al(m.memory.bda_byte(bda::kMidnight));
            m.memory.set_bda_byte(bda::kMidnight, 0);
            break;
        }
        case 0x01: {
            std::uint32_t t = (std::uint32_t(r.cx) << 16) | r.dx;
            m.memory.set_dword(linear(bda::kSegment, bda::kTicks), t % kTicksPerDay);
            m.activity();
            break;
        }
        default: break;
    }
}

}  // namespace pc
