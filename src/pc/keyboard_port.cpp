// The keyboard controller: the bytes keys send, through port 60h and IRQ1.
#include <algorithm>

#include "pc/flag_for.h"
#include "pc/machine.h"

namespace pc {
namespace {

bool is_make(std::uint8_t byte) { return byte != 0xE0 && !(byte & 0x80); }

}  // namespace

void Machine::keys_due_now() {
    for (KeyByte& k : key_bytes_) k.due = std::min(k.due, now_);
}

void Machine::key_event(std::uint8_t scan_code, bool extended, bool down) {
    activity();
    keys_due_now();
    // A keyboard that cannot hand its bytes on loses new keys; letting go
    // of a key always gets through, so that no key stays down for good.
    if (!down || key_bytes_.size() + (extended ? 2 : 1) <= kKeyQueue) {
        if (extended) key_bytes_.push_back({0xE0});
        key_bytes_.push_back({std::uint8_t((scan_code & 0x7F) | (down ? 0 : 0x80))});
    }
    deliver_keys();
}

void Machine::key_stroke(std::uint8_t scan_code, bool extended) {
    key_event(scan_code, extended, true);
    const Nanos due = now_ + kStrokeHold;
    if (extended) key_bytes_.push_back({0xE0, 0, due});
    key_bytes_.push_back({std::uint8_t(scan_code | 0x80), 0, due});
    reschedule();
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
        key_bytes_.push_back({0x00, bios_word});
        deliver_keys();
        return true;
    }
    const Nanos due = now_ + kStrokeHold;
    if (extended) key_bytes_.push_back({0xE0, 0});
    key_bytes_.push_back({scan_code, bios_word});
    if (stroke) {
        if (extended) key_bytes_.push_back({0xE0, 0, due});
        key_bytes_.push_back({std::uint8_t(scan_code | 0x80), 0, due});
    }
    deliver_keys();
    return true;
}

void Machine::host_shift(std::uint8_t bits, bool down) {
    activity();
    keys_due_now();
    if (key_bytes_.empty() && !key_irq_pending_) {
        keyboard.set_shift_bits(bits, down);
        return;
    }
    key_bytes_.push_back({0, 0, 0, bits, down});
    deliver_keys();
}

bool Machine::key_buffer_full() const {
    // A handler of the program's own that keeps the keys from the BIOS
    // needs no room there: only the keyboard's queue can be full.
    const InterruptHandler handler = vectors.get(0x09);
    if (handler != bios_keyboard_handler && !(handler == words_handler_ && words_reach_bios_))
        return key_bytes_.size() + 4 > kKeyQueue;
    // Every make code on its way may put a word in the buffer.
    int coming = key_irq_pending_ && (key_data_word_ || is_make(key_data_)) ? 1 : 0;
    for (const KeyByte& k : key_bytes_) coming += !k.shift_bits && (k.word || is_make(k.byte));
    return keyboard.room() <= coming;
}

std::uint8_t Machine::read_key_port() {
    if (key_data_full_) {
        key_data_full_ = key_irq_pending_ = false;  // taken: IRQ1 does not bring it again
        if (!key_bytes_.empty()) next_event_ = now_;  // the next byte comes in
    }
    return key_data_;
}

Nanos Machine::next_key_time() const {
    if (key_data_full_) return key_irq_pending_ && irq1_deliverable() ? now_ : kNever;
    if (key_bytes_.empty() || in_irq1_) return kNever;
    return std::max(now_, key_bytes_.front().due);
}

void Machine::deliver_keys() {
    for (;;) {
        if (!key_data_full_ && !in_irq1_) {
            // Port 60h is free: the next byte the keyboard holds comes in,
            // after the shift states a host set before it.
            while (!key_bytes_.empty() && key_bytes_.front().shift_bits && key_bytes_.front().due <= now_) {
                keyboard.set_shift_bits(key_bytes_.front().shift_bits, key_bytes_.front().shift_down);
                key_bytes_.pop_front();
            }
            if (key_bytes_.empty() || key_bytes_.front().due > now_) break;
            const KeyByte k = key_bytes_.front();
            key_bytes_.pop_front();
            key_data_ = k.byte, key_data_word_ = k.word;
            key_data_full_ = key_irq_pending_ = true;
        }
        if (!key_irq_pending_ || !irq1_deliverable()) break;
        key_irq_pending_ = false;
        interrupts_enabled_ = false;
        const InterruptHandler h = vectors.get(0x09);
        const std::uint16_t tail = memory.bda_word(bda::kKeyTail);
        {
            FlagFor handler(in_irq1_);
            FlagFor handler_reads(flags_.in_irq0);  // an interrupt handler's reads are not the program waiting
            call_handler(0x09, h);
        }
        if (key_data_word_) words_handler_ = h, words_reach_bios_ = memory.bda_word(bda::kKeyTail) != tail;
        interrupts_enabled_ = true;  // IRET restores the flag
        // A handler that leaves the port unread does not stop the keyboard.
        key_data_full_ = false;
    }
    reschedule();
}

}  // namespace pc
