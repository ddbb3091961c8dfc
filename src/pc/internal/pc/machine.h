// The emulated PC. One thread runs the program on it; every read of
// something that changes with time is a poll point, where due interrupts are
// delivered, the host is served, and a PC that only waits is moved straight
// on to its next event (virtual time) or put to sleep until then (real time).
// Powering on resets the program's own state as well (power_on.h).
#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

#include "pc/activity_flags.h"
#include "config.h"
#include "host.h"
#include "interrupts.h"
#include "keyboard.h"
#include "keyboard_controller.h"
#include "memory.h"
#include "mouse_driver.h"
#include "pic.h"
#include "pit.h"
#include "port_device.h"
#include "power_on.h"
#include "scheduler.h"
#include "speaker.h"
#include "timer_ports.h"
#include "pc/types.h"
#include "vga.h"

namespace pc {

class Machine {
public:
    explicit Machine(const Config& config = {}, Host* host = nullptr);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // The machine the program runs on: the youngest of those alive, in
    // whatever order the others are destroyed.
    static Machine& current() { return *current_; }
    static bool exists() { return current_ != nullptr; }

    const Config& config() const { return config_; }
    Host& host() { return *host_; }
    void set_host(Host* host);

    Memory memory;
    Keyboard keyboard{memory};
    Vga vga;
    MouseDriver mouse;
    Pit pit;
    Speaker speaker;
    Pic pic;
    KeyboardController keyboard_controller;
    InterruptTable vectors{memory};

    // ---- what the program does --------------------------------------------
    std::uint8_t in(std::uint16_t port);
    void out(std::uint16_t port, std::uint8_t value);
    void interrupt(std::uint8_t n, Registers& r);

    // BIOS data area reads that change with time are poll points too.
    std::uint32_t ticks();
    std::uint8_t shift_state();
    // Memory as the run time's peek and peekb read it. The fields of the BIOS
    // data area that the timer and the keyboard change behind the program's
    // back (tick counter, shift states, key buffer) make the read a poll
    // point, so that a loop waiting on them sees them move; all other memory
    // is plain memory.
    std::uint8_t read_byte(std::uint32_t addr) {
        const std::uint8_t v = memory.byte(addr);
        if (near_live_bda(addr)) live_bda_read(addr, 1);
        return v;
    }
    std::uint16_t read_word(std::uint32_t addr) {
        const std::uint16_t v = memory.word(addr);
        if (near_live_bda(addr)) live_bda_read(addr, 2);
        return v;
    }

    void disable_interrupts() { interrupts_enabled_ = false; }
    void enable_interrupts() {
        interrupts_enabled_ = true;
        // Interrupts held back go in at the next poll point.
        events_.unpark();
    }

    // ---- the keyboard controller -------------------------------------------
    // The bytes a key sends (its make code, or its break code with bit 7
    // set; E0h first for a grey key) come one at a time to port 60h, where
    // each waits until it is read; port 64h bit 0 says one waits. Each comes
    // with IRQ1, whose handler (vector 09h: the BIOS's, or the program's)
    // reads it; the BIOS's puts the key in its buffer. While interrupts are
    // off or IRQ1 is masked the bytes wait, in order, the first of them at
    // port 60h for a program that polls the ports itself.
    //
    // A key went down or up.
    void key_event(std::uint8_t scan_code, bool extended, bool down);
    // How long a key stays down when the host sees no release: about as
    // long as a finger rests on a key, so that a program that looks at its
    // table of held keys once a frame (or a timer tick) sees it held.
    static constexpr Nanos kStrokeHold = 100 * kMillisecond;
    // A key pressed and let go, from a host that sees no releases: its break
    // code follows kStrokeHold later, or at once when the host's next key
    // comes first.
    void key_stroke(std::uint8_t scan_code, bool extended);
    // A key already decoded (a host's typed character), sent as a stroke of
    // its key (or, `stroke` false, its make code alone: the host sends the
    // release); the BIOS's handler stores `bios_word` for its make code.
    // False, and nothing sent, when the BIOS buffer has no room for it.
    bool typed_key(std::uint16_t bios_word, bool stroke = true);
    // Shift states a host sets itself, in their place among the keys it sent.
    void host_shift(std::uint8_t bits, bool down);
    // The keys on their way would fill the BIOS buffer (when the handler on
    // vector 09h puts keys there), or the keyboard's own queue.
    bool key_buffer_full() const;
    // What port 60h holds now, and the decoded word that came with it (0
    // for a plain key byte); for the BIOS's handler.
    std::uint8_t key_port() const { return keyboard_controller.data(); }
    std::uint16_t key_word() const { return keyboard_controller.word(); }
    // The BIOS handler's memory of an E0h prefix.
    bool key_prefix = false;

    // Runs the handler of vector n as its interrupt comes (`h`: the one the
    // vector names now, when the caller has it already). A vector that names
    // no routine, or handlers nested kMaxHandlerDepth deep, end the run
    // with a message instead (program_fault).
    void call_vector(std::uint8_t n) { call_handler(n, vectors.get(n)); }
    void call_handler(std::uint8_t n, InterruptHandler h);
    static constexpr int kMaxHandlerDepth = 64;
    // The longest an interrupt handler runs, on the PC's clock, before the
    // run ends: far longer than any handler's work.
    static constexpr Nanos kMaxHandlerTime = 10 * kSecond;
    // The same for the mouse driver's routine of the program's own.
    void call_mouse_routine();

    // The mouse driver's routine of the program's own (function 0Ch) runs
    // for its events as its interrupt did: as soon as the CPU lets one in.
    void deliver_mouse_events();
    bool interrupts_enabled() const { return interrupts_enabled_; }

    // Busy-waits (as a DOS delay loop would) until PC time `t`.
    void wait_until(Nanos t);
    // Waits for whatever can happen next: an interrupt, a retrace edge,
    // host input.
    void idle();
    // The same, for a program that waits for a key (a BIOS read that blocks).
    void idle_for_input();
    // The program waits for a key or the mouse: its last run of poll points
    // changed nothing and looked at the keyboard or the mouse, and nothing
    // has happened since.
    bool waiting_for_input() const { return flags_.waiting_for_input; }

    // ---- time --------------------------------------------------------------
    Nanos now() const { return now_; }

    // One poll point. `changed` tells whether what the program read differs
    // from the last read of its kind (a run without change is a wait);
    // `input`, that it read the keyboard or the mouse. Reads made by an
    // interrupt handler are not the program waiting.
    void poll(bool changed, bool input = false) {
        now_ += config_.poll_cost;
        progress_.store(now_, std::memory_order_relaxed);
        if (flags_.in_irq0) {
            // Nothing comes while a handler runs: one that waits on what
            // cannot come would wait for ever.
            if (now_ > handler_deadline_) [[unlikely]] handler_overran();
        } else if (changed) {
            flags_.end_quiet_run();
        } else {
            flags_.quiet_input |= input;
            if (++flags_.quiet_polls >= kSpinLimit) idle();
        }
        if (now_ >= events_.next()) run_due_events();
        // Held events (an interrupt handler, a device's tidy-up) never sleep
        // on the host: it may end the program there.
        if (real_time_ && ++busy_polls_ >= sync_interval_) keep_pace(!in_events_);
    }

    // Console output through DOS: the PC's time for `chars` characters, then
    // a poll point that changed something. A program that prints while its
    // timer handler counts sees the count move, as it did.
    void console_output(std::size_t chars) {
        now_ += Nanos(chars) * config_.console_char_time;
        poll(true);
    }

    // What activity() would look at: while none of it is set, activity()
    // has nothing to do.
    const ActivityFlags& activity_flags() const { return flags_; }

    // Something the program did that a waiting program would not do (an
    // interrupt handler's port writes are not: a program idle between two
    // timer ticks stays idle). While the timer runs fast in real time it
    // counts toward the next look at the host clock, as a poll does: a
    // program that mostly draws has few poll points.
    void activity() {
        // Drawing calls come here pixel by pixel: one test when there is
        // nothing to do.
        if (!flags_.any()) [[likely]] return;
        if (flags_.in_irq0) return;
        if (flags_.quiet_polls || flags_.quiet_input || flags_.waiting_for_input) flags_.end_quiet_run();
        if (flags_.fast_timer && !in_events_ && ++busy_polls_ >= sync_interval_) keep_pace(false);
    }

    // For its lifetime, poll points deliver no interrupt and serve no host:
    // for a short run of port writes that must all take effect, such as a
    // device's tidy-up in a destructor, which a host ending the program must
    // not cut off half-way. Never hold events across a wait.
    class HeldEvents {
    public:
        explicit HeldEvents(Machine& m) : m_(m), was_(m.in_events_) { m.in_events_ = true; }
        ~HeldEvents() { m_.in_events_ = was_; }
        HeldEvents(const HeldEvents&) = delete;
        HeldEvents& operator=(const HeldEvents&) = delete;

    private:
        Machine& m_;
        bool was_;
    };

    // The PC's clock as another thread may read it (a watchdog): it stands
    // still only while the program reaches no poll point.
    Nanos progress() const { return progress_.load(std::memory_order_relaxed); }

    // Host time in PC nanoseconds (real time: the host clock times --speed).
    Nanos real_now() const;
    // Real time: the PC's clock stood still for host time `d` (a paused
    // window), so that the program does not see the pause.
    void hold_real_clock(std::chrono::nanoseconds d) { real_start_ += d; }

    // The video BIOS and others call these.
    void notify_mode_change();
    void output(int handle, std::string_view bytes) { host_->on_output(handle, bytes); }
    [[noreturn]] void exit_program(int code);
    // Ends the run of a program that did what would have crashed a PC (an
    // interrupt whose vector is no routine, handlers nested without end):
    // `what` says what it did, for the message the run ends with.
    [[noreturn]] void program_fault(std::string what);

    // Time of day at power-on, in seconds after midnight, and the date.
    int start_year() const { return year_; }
    int start_month() const { return month_; }
    int start_day() const { return day_; }

    // Midnights passed since power-on (the date moves on with them).
    int days_passed = 0;
    // The scan code of an extended key that DOS's character input gave as
    // 0, for its next call; -1 when none.
    int dos_pending_scan = -1;

    static constexpr int kSpinLimit = 16;
    static constexpr int kSyncInterval = 4096;

private:
    void power_on();
    // Serves every source whose event is due, in the order of EventSource.
    void run_due_events();
    // What a port write means beyond its device.
    void follow(PortDevice::Effects effects);
    // The end of a handler the hardware called: IRET sets the interrupt
    // flag again, and interrupts held back meanwhile may come.
    void return_from_interrupt() {
        interrupts_enabled_ = true;
        events_.unpark();
    }
    // The host is outside the PC: its times are read, not posted (after
    // each run of events, each wait on the host, and before each wait).
    void post_host() { events_.post(EventSource::kHost, host_->next_service(), host_->next_wake()); }
    // When a waiting program wakes next.
    Nanos next_wake();
    // IRQ0's due ticks, as far as the CPU and the interrupt controller let them in.
    void take_timer_ticks();
    void deliver_irq0();
    bool irq0_deliverable() const;
    // The timer interrupt only counts the ticks of the day (the BIOS's own
    // handler, nothing hooked on vector 1Ch).
    bool quiet_timer() const;
    void advance_to(Nanos target);
    // advance_to for a PC with nothing to do, noting the ticks it sleeps past.
    void sleep_to(Nanos target);
    void keep_pace(bool may_sleep);
    void catch_up(Nanos host_time);
    // Whether a read of up to two bytes from `addr` may touch a live field;
    // live_bda_read then looks byte by byte.
    static bool near_live_bda(std::uint32_t addr) {
        const std::uint32_t a = addr & (Memory::kSize - 1);
        const auto within = [a](std::uint16_t first, std::uint16_t last) {
            return a + 1 >= linear(bda::kSegment, first) && a <= linear(bda::kSegment, last);
        };
        return within(bda::kShiftState, bda::kKeyBufferEnd - 1) || within(bda::kTicks, bda::kMidnight);
    }
    void live_bda_read(std::uint32_t addr, int bytes);
    bool irq1_deliverable() const {
        return interrupts_enabled_ && !pic.masked(1) && !keyboard_controller.in_handler();
    }
    // Loads port 60h from the keyboard's queue and hands each byte to IRQ1,
    // as far as the CPU, the interrupt controller and the program let it.
    void deliver_keys();
    // A host's new key comes after the old ones: breaks still held back go first.
    void keys_due_now();
    bool mouse_events_deliverable() const {
        return interrupts_enabled_ && !in_mouse_routine_ && mouse.pending_events() && mouse.has_event_routine();
    }
    // The mouse driver has events for the program's routine: due at once,
    // or parked while the CPU keeps them out.
    void post_mouse_events();
    bool video_bios_unchanged(const Registers& r) const;

    // The machines alive, oldest to youngest (current_).
    static Machine* current_;
    Machine* older_ = nullptr;
    Machine* younger_ = nullptr;

    Config config_;
    Host default_host_;
    Host* host_;
    PortDecoder ports_;

    // What every poll point reads and writes, together on one cache line
    // (the scheduler's next() first of all it holds).
    alignas(64) Nanos now_ = 0;
    std::atomic<Nanos> progress_{0};
    static_assert(kSpinLimit <= 255, "quiet_polls counts up to kSpinLimit");
    ActivityFlags flags_;
    int busy_polls_ = 0;
    int sync_interval_ = kSyncInterval;  // polls (and activities) between two looks at the host clock
    bool real_time_ = false;
    Scheduler events_;
    TimerPorts timer_ports_{pit, speaker, events_, host_};
    Nanos last_pace_ = 0;                // host time at the last look
    std::uint16_t last_mouse_[3] = {};
    bool interrupts_enabled_ = true;
    bool watching_ticks_ = false;  // the program read the tick counter since it last waited
    bool ticks_slept_ = false;     // ticks fell due while the PC slept past them
    bool in_events_ = false;
    bool in_mouse_routine_ = false;
    int handler_depth_ = 0;  // handlers running, one inside another
    // While an interrupt's handler runs (as the hardware calls it): when it
    // must have returned; and the vector of the handler running now (-1: the
    // mouse driver's routine).
    Nanos handler_deadline_ = kNever;
    int running_handler_ = 0;
    [[noreturn]] void handler_overran();
    std::uint32_t last_ticks_ = 0;
    std::uint8_t last_shift_ = 0;
    std::array<std::uint8_t, 256> bda_seen_{};  // the live fields as peek last read them
    std::chrono::steady_clock::time_point real_start_;
    Nanos real_offset_ = 0;
    int year_ = 0, month_ = 0, day_ = 0;
};

// Shorthand for the machine the program runs on.
inline Machine& machine() { return Machine::current(); }

// The services behind the software interrupts (one source file each).
void video_bios(Machine& m, Registers& r);
// The palette, DAC, border, blink and refresh services (AH = 0Bh, 10h, 12h).
void video_bios_palette(Machine& m, Registers& r);
// The teletype of function 0Eh in a graphics mode (any character but the
// bell): drawn in `color` (bit 7: XORed) from the BIOS font, the screen
// scrolled as needed.
void graphics_teletype(Machine& m, std::uint8_t ch, std::uint8_t color);
// Functions 09h and 0Ah in a graphics mode: `count` copies from the cursor
// along its row (no further), the cursor left where it is.
void graphics_write_chars(Machine& m, std::uint8_t ch, std::uint8_t color, std::uint16_t count);
void keyboard_bios(Machine& m, Registers& r);
void dos_services(Machine& m, Registers& r);
void time_services(Machine& m, Registers& r);
void bios_timer_handler();   // the default handler of vector 08h
void bios_keyboard_handler();  // the default handler of vector 09h
void iret_handler();         // a handler that does nothing (vector 1Ch and others)

}  // namespace pc
