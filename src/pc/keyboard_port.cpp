// The keys a host sends, through the keyboard controller to IRQ1's handler.
#include "pc/flag_for.h"
#include "pc/machine.h"

namespace pc {

using KeyByte = KeyboardController::Byte;

void Machine::keys_due_now() { keyboard_controller.all_due_by(now_); }

void Machine::key_event(std::uint8_t scan_code, bool extended, bool down) {
    activity();
    keys_due_now();
    // A keyboard that cannot hand its bytes on loses new keys; letting go
    // of a key always gets through, so that no key stays down for good.
    if (!down || keyboard_controller.has_room_for(extended ? 2 : 1)) {
        if (extended) keyboard_controller.send({0xE0});
        keyboard_controller.send({std::uint8_t((scan_code & 0x7F) | (down ? 0 : 0x80))});
    }
    deliver_keys();
}

void Machine::key_stroke(std::uint8_t scan_code, bool extended) {
    key_event(scan_code, extended, true);
    const Nanos due = now_ + kStrokeHold;
    if (extended) keyboard_controller.send({0xE0, 0, due});
    keyboard_controller.send({std::uint8_t(scan_code | 0x80), 0, due});
}

bool Machine::typed_key(std::uint16_t bios_word, bool stroke) {
    if (key_buffer_full()) return false;
    activity();
    keys_due_now();
    std::uint8_t scan_code = bios_word >> 8;
    bool extended = false;
    if (scan_code == 0xE0) {
        // The grey keypad's ENTER and /: their own key behind an E0h.
        extended = true;
        scan_code = (bios_word & 0xFF) == '/' ? 0x35 : scan::kEnter;
    } else if (scan_code == 0 || scan_code > 0x58) {
        // No key of its own (a character entered by its code): one byte
        // for the BIOS to take the word with, nothing to let go of.
        keyboard_controller.send({0x00, bios_word});
        deliver_keys();
        return true;
    }
    const Nanos due = now_ + kStrokeHold;
    if (extended) keyboard_controller.send({0xE0, 0});
    keyboard_controller.send({scan_code, bios_word});
    if (stroke) {
        if (extended) keyboard_controller.send({0xE0, 0, due});
        keyboard_controller.send({std::uint8_t(scan_code | 0x80), 0, due});
    }
    deliver_keys();
    return true;
}

void Machine::host_shift(std::uint8_t bits, bool down) {
    activity();
    keys_due_now();
    if (keyboard_controller.idle()) {
        keyboard.set_shift_bits(bits, down);
        return;
    }
    keyboard_controller.send({0, 0, 0, bits, down});
    deliver_keys();
}

bool Machine::key_buffer_full() const {
    // A handler of the program's own that keeps the keys from the BIOS
    // needs no room there: only the keyboard's queue can be full.
    const InterruptHandler handler = vectors.get(0x09);
    if (handler != bios_keyboard_handler && !keyboard_controller.words_reach_bios_under(handler))
        return !keyboard_controller.has_room_for(4);
    // Every make code on its way may put a word in the buffer.
    return keyboard.room() <= keyboard_controller.makes_coming();
}

void Machine::deliver_keys() {
    KeyboardController& kbc = keyboard_controller;
    for (;;) {
        // Port 60h free: the next byte the keyboard holds comes in.
        if (!kbc.port_full() && !kbc.in_handler() && !kbc.load_next(now_, keyboard)) break;
        if (!kbc.irq_pending() || !irq1_deliverable()) break;
        kbc.take_irq();
        interrupts_enabled_ = false;
        const InterruptHandler h = vectors.get(0x09);
        const std::uint16_t tail = memory.bda_word(bda::kKeyTail);
        {
            FlagFor handler(kbc.handler_running());
            FlagFor handler_reads(flags_.in_irq0);  // an interrupt handler's reads are not the program waiting
            call_handler(0x09, h);
        }
        kbc.handler_done(h, memory.bda_word(bda::kKeyTail) != tail);
        return_from_interrupt();
    }
    // IRQ1 for the byte at port 60h waits until the CPU, the interrupt
    // controller and the handler before it let it in.
    if (kbc.irq_pending() && !irq1_deliverable()) events_.park(EventSource::kKeyboard);
}

}  // namespace pc
