// Interrupt 16h: read a key (waiting for one), look at the next, shift
// states, store a key.
#include "pc/machine.h"

namespace pc {

// IRQ1: the byte at port 60h, a key's make or break code (or the E0h
// before a grey key's), translated into the buffer and the shift states.
void bios_keyboard_handler() {
    Machine& m = Machine::current();
    const std::uint8_t byte = m.key_port();
    if (const std::uint16_t word = m.key_word()) {
        m.keyboard.push(word);  // a key the host decoded already
    } else if (byte == 0xE0) {
        m.key_prefix = true;
    } else {
        if (byte & 0x80)
            m.keyboard.release(byte & 0x7F, m.key_prefix);
        else
            m.keyboard.press(byte, m.key_prefix);
        m.key_prefix = false;
    }
    m.out(0x20, 0x20);
}

void keyboard_bios(Machine& m, Registers& r) {
    switch (r.ah()) {
        case 0x00:
        case 0x10: {
            m.activity();
            while (m.keyboard.empty()) m.idle_for_input();  // the PC sleeps until a key comes
            std::uint16_t w = m.keyboard.pop();
            // The classic call does not know the grey keys' E0h marks.
            if (r.ah() == 0x00) {
                if ((w >> 8) == 0xE0) w = std::uint16_t(0x1C00 | (w & 0xFF));
                if ((w & 0xFF) == 0xE0) w &= 0xFF00;
            }
            r.ax = w;
            break;
        }
        case 0x01:
        case 0x11: {
            bool waiting = !m.keyboard.empty();
            m.poll(waiting, true);
            waiting = !m.keyboard.empty();
            std::uint16_t w = m.keyboard.peek();
            if (r.ah() == 0x01 && waiting) {
                if ((w >> 8) == 0xE0) w = std::uint16_t(0x1C00 | (w & 0xFF));
                if ((w & 0xFF) == 0xE0) w &= 0xFF00;
            }
            r.ax = waiting ? w : 0;
            r.flags = waiting ? (r.flags & ~0x40) : (r.flags | 0x40);  // ZF set: no key
            break;
        }
        case 0x02: r.set_al(m.shift_state()); break;
        case 0x12:
            r.set_al(m.shift_state());
            r.ax = std::uint16_t(m.keyboard.extended_shift_state() << 8 | r.al());
            break;
        case 0x05:  // a key put in the buffer as if typed (CH scan code, CL character): AL 1 when full
            m.activity();
            r.set_al(m.keyboard.push(r.cx) ? 0 : 1);
            break;
        default: break;
    }
}

}  // namespace pc
