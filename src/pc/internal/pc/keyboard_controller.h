// The keyboard controller (8042): the bytes keys send (a make code, or a
// break code with bit 7 set; E0h first for a grey key), queued by the
// keyboard and handed one at a time to port 60h, where each waits until it
// is read; port 64h bit 0 says one waits. Each byte brings IRQ1, which the
// machine delivers when the CPU and the interrupt controller let it.
#pragma once
#include <cstdint>
#include <deque>

#include "pc/interrupts.h"
#include "pc/port_device.h"
#include "pc/scheduler.h"

namespace pc {

class Keyboard;

class KeyboardController : public PortDevice {
public:
    static constexpr std::uint16_t kDataPort = 0x60, kStatusPort = 0x64;
    static constexpr std::size_t kQueue = 64;  // make codes beyond it are lost, as on an overrun

    struct Byte {
        std::uint8_t byte = 0;
        std::uint16_t word = 0;       // the decoded key that comes with a make code, or 0
        Nanos due = 0;                // not sent before this time
        std::uint8_t shift_bits = 0;  // not a byte: shift states a host sets (bits 0, 1 or more)
        bool shift_down = false;
    };

    // The ports, and the scheduler the controller posts its next event on
    // (a byte due at port 60h, or IRQ1 for the byte there).
    void attach_to(PortDecoder& ports, Scheduler& events) {
        ports.attach(kDataPort, *this);
        ports.attach(kStatusPort, *this);
        events_ = &events;
    }
    void reset();

    // ---- the keyboard's side ------------------------------------------------
    void send(const Byte& b) {
        queue_.push_back(b);
        post();
    }
    bool has_room_for(std::size_t bytes) const { return queue_.size() + bytes <= kQueue; }
    // A host's new key comes after the old ones: breaks still held back go now.
    void all_due_by(Nanos now);
    // Nothing waits in the queue nor for IRQ1: a host's shift state may be
    // set at once.
    bool idle() const { return queue_.empty() && !irq_pending_; }
    bool bytes_waiting() const { return !queue_.empty(); }
    // The make codes on their way (at port 60h for IRQ1, or queued), each of
    // which may put a word in the BIOS buffer.
    int makes_coming() const;

    // ---- port 60h and IRQ1 -----------------------------------------------------
    // Loads port 60h with the next byte due by `now` (the shift states a
    // host set before it going to `keyboard` first); false when none is.
    bool load_next(Nanos now, Keyboard& keyboard);
    bool port_full() const { return full_; }
    bool irq_pending() const { return irq_pending_; }
    // IRQ1 is taken for the byte at port 60h.
    void take_irq() {
        irq_pending_ = false;
        post();
    }
    // Set while IRQ1's handler runs (by the machine that calls it).
    bool& handler_running() { return in_handler_; }
    // The handler `h` returned; `reached_bios` when the word it had went
    // into the BIOS's buffer. A handler that leaves the port unread does not
    // stop the keyboard.
    void handler_done(InterruptHandler h, bool reached_bios);
    bool in_handler() const { return in_handler_; }
    // When the controller has something to do next (kNever: nothing before
    // the program acts): IRQ1 for the byte at port 60h at once, else the
    // next byte's time, once port 60h is free.
    Nanos next_time() const;

    // What port 60h holds now, and the decoded word that came with it (0
    // for a plain key byte); for the BIOS's handler.
    std::uint8_t data() const { return data_; }
    std::uint16_t word() const { return word_; }
    // Whether the last typed key, under the handler then on vector 09h,
    // reached the BIOS's buffer: a program's own handler that keeps the
    // keys gets them whatever room the BIOS buffer has.
    bool words_reach_bios_under(InterruptHandler h) const { return h == words_handler_ && words_reach_bios_; }

    std::uint8_t in(std::uint16_t port, Nanos now, News& news) override;
    Effects out(std::uint16_t, std::uint8_t, Nanos) override { return kNoEffect; }  // no commands here

private:
    void post() {
        if (events_) events_->post(EventSource::kKeyboard, next_time());
    }

    std::deque<Byte> queue_;      // sent by the keyboard, not yet at port 60h
    std::uint8_t data_ = 0;       // port 60h
    std::uint16_t word_ = 0;
    bool full_ = false;           // port 64h bit 0: port 60h holds a byte not yet read
    bool irq_pending_ = false;    // and IRQ1 has not yet been taken for it
    bool in_handler_ = false;     // IRQ1's handler runs
    InterruptHandler words_handler_ = nullptr;
    bool words_reach_bios_ = false;
    std::uint8_t last_data_ = 0, last_status_ = 0;  // as the program last read them
    Scheduler* events_ = nullptr;
};

}  // namespace pc
