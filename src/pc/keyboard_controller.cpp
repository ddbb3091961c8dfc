#include "pc/keyboard_controller.h"

#include <algorithm>

#include "pc/keyboard.h"

namespace pc {
namespace {

bool is_make(std::uint8_t byte) { return byte != 0xE0 && !(byte & 0x80); }

}  // namespace

void KeyboardController::reset() {
    queue_.clear();
    data_ = 0, word_ = 0;
    full_ = irq_pending_ = in_handler_ = false;
    last_data_ = last_status_ = 0;
    words_handler_ = nullptr, words_reach_bios_ = false;
    post();
}

void KeyboardController::all_due_by(Nanos now) {
    for (Byte& b : queue_) b.due = std::min(b.due, now);
    post();
}

int KeyboardController::makes_coming() const {
    int coming = irq_pending_ && (word_ || is_make(data_)) ? 1 : 0;
    for (const Byte& b : queue_) coming += !b.shift_bits && (b.word || is_make(b.byte));
    return coming;
}

bool KeyboardController::load_next(Nanos now, Keyboard& keyboard) {
    // The shift states a host set before the next byte go first.
    bool shifts_taken = false;
    while (!queue_.empty() && queue_.front().shift_bits && queue_.front().due <= now) {
        keyboard.set_shift_bits(queue_.front().shift_bits, queue_.front().shift_down);
        queue_.pop_front();
        shifts_taken = true;
    }
    if (queue_.empty() || queue_.front().due > now) {
        if (shifts_taken) post();  // the next byte moved up
        return false;
    }
    const Byte b = queue_.front();
    queue_.pop_front();
    data_ = b.byte, word_ = b.word;
    full_ = irq_pending_ = true;
    post();
    return true;
}

void KeyboardController::handler_done(InterruptHandler h, bool reached_bios) {
    if (word_) words_handler_ = h, words_reach_bios_ = reached_bios;
    full_ = false;
    post();
}

Nanos KeyboardController::next_time() const {
    if (full_) return irq_pending_ ? Scheduler::kAtOnce : kNever;
    if (queue_.empty() || in_handler_) return kNever;
    return queue_.front().due;
}

std::uint8_t KeyboardController::in(std::uint16_t port, Nanos, News& news) {
    std::uint8_t v;
    if (port == kDataPort) {
        v = data_;
        if (full_) {
            full_ = irq_pending_ = false;  // taken: IRQ1 does not bring it again
            post();                        // and the next byte comes in
        }
    } else {
        v = full_ ? 0x1D : 0x1C;  // enabled, system flag
    }
    // A handler's reads are its own: the program's next look still sees news.
    std::uint8_t& last = port == kDataPort ? last_data_ : last_status_;
    if (!in_handler_) news.changed = v != last, last = v;
    news.input = true;
    return v;
}

}  // namespace pc
