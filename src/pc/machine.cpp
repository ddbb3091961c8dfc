#include "pc/machine.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

namespace pc {

Machine* Machine::current_ = nullptr;

namespace {

// Stand-ins for the ROM entry points of the services reached through int86:
// they only give those vectors an address, as on a real PC.
void video_bios_entry() {}
void keyboard_bios_entry() {}
void dos_entry() {}
void time_bios_entry() {}
void mouse_driver_entry() {}

struct EventGuard {
    bool& flag;
    explicit EventGuard(bool& f) : flag(f) { flag = true; }
    ~EventGuard() { flag = false; }
};

}  // namespace

Machine::Machine(const Config& config, Host* host)
    : mouse(config.mouse_installed),
      config_(config),
      host_(host ? host : &default_host_),
      real_time_(config.time == TimeMode::Real) {
    older_ = current_;
    if (older_) older_->younger_ = this;
    current_ = this;
    vga.map_window(memory.at(0xA0000));
    pic.attach_to(ports_);
    vga.attach_to(ports_, events_);
    timer_ports_.attach_to(ports_);
    keyboard_controller.attach_to(ports_, events_);
    // In real time, ticks that only count the time do not wake a program
    // that waits for something else and has not looked at the count (they
    // are counted when it wakes). In virtual time every tick comes at its
    // instant, as it costs nothing.
    if (real_time_) events_.watch_with(EventSource::kTimer, watching_ticks_);
    power_on();
}

Machine::~Machine() {
    if (older_) older_->younger_ = younger_;
    if (younger_) {
        younger_->older_ = older_;  // the youngest still runs its program
        return;
    }
    current_ = older_;
    // The program's state went with this machine; the one before it, current
    // again, starts its program's state afresh.
    if (current_) run_power_on_resets();
}

void Machine::set_host(Host* host) {
    host_ = host ? host : &default_host_;
    post_host();
}

// On a memory that is all zero, as a new Memory is.
void Machine::power_on() {
    for (int i = 0; i < 256; ++i) vectors.set(std::uint8_t(i), iret_handler);
    vectors.set(0x08, bios_timer_handler);
    vectors.set(0x09, bios_keyboard_handler);
    vectors.set(0x10, video_bios_entry);
    vectors.set(0x16, keyboard_bios_entry);
    vectors.set(0x1A, time_bios_entry);
    vectors.set(0x21, dos_entry);
    vectors.set(0x33, config_.mouse_installed ? mouse_driver_entry : nullptr);
    keyboard.reset();
    keyboard_controller.reset();
    key_prefix = false;
    in_mouse_routine_ = false;
    dos_pending_scan = -1;

    // The time of day: fixed in virtual time, the host's in real time.
    int h = config_.start_hour, mi = config_.start_minute, s = config_.start_second;
    year_ = config_.start_year, month_ = config_.start_month, day_ = config_.start_day;
    if (config_.time == TimeMode::Real) {
        std::time_t t = std::time(nullptr);
        std::tm lt{};
        localtime_r(&t, &lt);
        h = lt.tm_hour, mi = lt.tm_min, s = lt.tm_sec;
        year_ = lt.tm_year + 1900, month_ = lt.tm_mon + 1, day_ = lt.tm_mday;
    }
    long seconds = (long(h) * 60 + mi) * 60 + s;
    auto ticks = std::uint32_t(std::ceil(double(seconds) * kPitHz / 65536.0));
    memory.set_bda_word(bda::kCrtcPort, 0x3D4);
    // What the power-on test found: one diskette drive, an 80x25 colour
    // display, the pointing device when its driver is there; 640 KB.
    memory.set_bda_word(bda::kEquipment, std::uint16_t(0x0021 | (config_.mouse_installed ? 0x0004 : 0)));
    memory.set_bda_word(bda::kMemorySize, 640);
    memory.set_dword(linear(bda::kSegment, bda::kTicks), std::min(ticks, kTicksPerDay - 1));

    real_start_ = std::chrono::steady_clock::now();
    now_ = 0;
    timer_ports_.reset();

    Registers r;
    r.ax = 0x0003;
    video_bios(*this, r);
    vga.post_retrace_edge(now_);
    post_mouse_events();
    post_host();
    run_power_on_resets();  // the program's own state, for a fresh run
}

Nanos Machine::real_now() const {
    auto elapsed = std::chrono::steady_clock::now() - real_start_;
    double ns = double(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count());
    return real_offset_ + Nanos(ns * config_.speed);
}

// ---- ports -----------------------------------------------------------------

std::uint8_t Machine::in(std::uint16_t port) {
    // The status port is read in every wait for the retrace, the commonest
    // loop of all: the Vga answers it directly, without the decoder's call.
    if (port == Vga::kInputStatus) [[likely]] {
        bool changed;
        const std::uint8_t v = vga.read_status(now_, changed);
        poll(changed);
        return v;
    }
    PortDevice::News news;
    std::uint8_t v = 0xFF;
    if (PortDevice* device = ports_.at(port)) v = device->in(port, now_, news);
    poll(news.changed, news.input);
    return v;
}

void Machine::out(std::uint16_t port, std::uint8_t value) {
    activity();
    if (PortDevice* device = ports_.at(port))
        if (const PortDevice::Effects effects = device->out(port, value, now_)) follow(effects);
    if (now_ >= events_.next()) run_due_events();
}

void Machine::follow(PortDevice::Effects effects) {
    if (effects & PortDevice::kOpensInterrupts) events_.unpark();
    if (effects & PortDevice::kTimerRate) {
        flags_.fast_timer = real_time_ && pit.divisor(0) < 65536;
        sync_interval_ = flags_.fast_timer ? 256 : kSyncInterval;  // fitted at each look
    }
}

// ---- interrupts --------------------------------------------------------------

void Machine::interrupt(std::uint8_t n, Registers& r) {
    switch (n) {
        case 0x10:
            if (!video_bios_unchanged(r)) activity();
            video_bios(*this, r);
            return;
        case 0x11: r.ax = memory.bda_word(bda::kEquipment); return;
        case 0x12: r.ax = memory.bda_word(bda::kMemorySize); return;
        case 0x16: keyboard_bios(*this, r); return;
        case 0x1A: time_services(*this, r); return;
        case 0x21: dos_services(*this, r); return;
        case 0x33: {
            if (!vectors.get(0x33) || !mouse.installed()) return;  // nothing serves it: AX stays
            const std::uint16_t fn = r.ax;
            mouse.call(r, *this);
            if (!MouseDriver::reads_state(fn)) {
                activity();
                post_mouse_events();  // a routine set for events already waiting
                return;
            }
            bool changed;
            if (fn == 3) {
                changed = r.bx != last_mouse_[0] || r.cx != last_mouse_[1] || r.dx != last_mouse_[2];
                last_mouse_[0] = r.bx, last_mouse_[1] = r.cx, last_mouse_[2] = r.dx;
            } else {
                // A count or a motion to report is news; nothing to report is a wait.
                changed = fn == 0x0B ? (r.cx != 0 || r.dx != 0) : r.bx != 0;
            }
            poll(changed, true);
            return;
        }
        default: {
            // A program's own handler, or an IRET.
            activity();
            call_vector(n);
            return;
        }
    }
}

// A video BIOS call that reads, or sets what is already set: a program that
// puts its cursor back in place on every turn of a wait still waits.
bool Machine::video_bios_unchanged(const Registers& r) const {
    switch (r.ah()) {
        case 0x03:
        case 0x0D:
        case 0x0F: return true;
        case 0x01: return vga.cursor_start == r.ch() && vga.cursor_end == r.cl();
        case 0x02: {
            const std::uint16_t at = std::uint16_t(bda::kCursorPos + (r.bh() & 7) * 2);
            return memory.bda_byte(at) == r.dl() && memory.bda_byte(std::uint16_t(at + 1)) == r.dh();
        }
        default: return false;
    }
}

std::uint32_t Machine::ticks() {
    watching_ticks_ = true;
    std::uint32_t v = memory.dword(linear(bda::kSegment, bda::kTicks));
    bool changed = v != last_ticks_;
    last_ticks_ = v;
    poll(changed);
    return v;
}

std::uint8_t Machine::shift_state() {
    std::uint8_t v = keyboard.shift_state();
    bool changed = v != last_shift_;
    last_shift_ = v;
    poll(changed, true);
    return v;
}

namespace {

// The fields of the BIOS data area that change while the program runs:
// shift states, key buffer head, tail and ring; tick counter and midnight flag.
bool live_bda_offset(std::uint32_t off) {
    return (off >= bda::kShiftState && off < bda::kKeyBufferEnd) || (off >= bda::kTicks && off <= bda::kMidnight);
}

}  // namespace

// True when the read touched a live field; `changed` of the poll is whether
// any byte of it differs from what the last such read saw.
void Machine::live_bda_read(std::uint32_t addr, int bytes) {
    bool live = false, changed = false, keyboard_field = false;
    for (int i = 0; i < bytes; ++i) {
        std::uint32_t a = (addr + i) & (Memory::kSize - 1);
        std::uint32_t off = a - linear(bda::kSegment, 0);
        if (a < linear(bda::kSegment, 0) || off >= bda_seen_.size() || !live_bda_offset(off)) continue;
        live = true;
        keyboard_field |= off < bda::kKeyBufferEnd;
        std::uint8_t v = memory.byte(a);
        changed |= v != bda_seen_[off];
        bda_seen_[off] = v;
        if (off >= bda::kTicks && off < bda::kTicks + 4) watching_ticks_ = true;
    }
    if (live) poll(changed, keyboard_field);
}

void Machine::deliver_irq0() {
    pic.take_irq0();
    interrupts_enabled_ = false;
    {
        EventGuard handler(flags_.in_irq0);
        call_vector(0x08);
    }
    return_from_interrupt();
}

bool Machine::irq0_deliverable() const {
    return interrupts_enabled_ && !pic.irq0_in_service() && !pic.masked(0);
}

void Machine::take_timer_ticks() {
    if (!irq0_deliverable()) {
        events_.park(EventSource::kTimer);
        return;
    }
    if (ticks_slept_) {
        // Ticks that came while the program slept, waiting for something
        // else, counted now: the day's count is what it would have been.
        while (now_ >= timer_ports_.next_tick() && irq0_deliverable()) {
            timer_ports_.tick_taken(now_, true);
            deliver_irq0();
        }
    } else {
        timer_ports_.tick_taken(now_, false);
        deliver_irq0();
    }
}

void Machine::run_due_events() {
    if (in_events_) return;
    EventGuard guard(in_events_);
    if (events_.due(EventSource::kTimer, now_)) take_timer_ticks();
    ticks_slept_ = false;
    if (events_.due(EventSource::kHost, now_)) host_->service(*this);
    if (events_.due(EventSource::kKeyboard, now_)) deliver_keys();
    if (events_.due(EventSource::kMouse, now_)) deliver_mouse_events();
    // A retrace edge runs nothing: it only wakes a program that watches it.
    if (events_.due(EventSource::kRetrace, now_)) vga.post_retrace_edge(now_);
    post_host();
}

Nanos Machine::next_wake() {
    post_host();  // what the host shows next moves with what the program drew
    // A program with a handler of its own on the timer watches every tick
    // (in real time, where the ticks are watched at all).
    if (real_time_ && !quiet_timer()) watching_ticks_ = true;
    return events_.next_wake();
}

void Machine::sleep_to(Nanos target) {
    if (events_.sleeps_past(EventSource::kTimer, target)) ticks_slept_ = true;
    advance_to(target);
}

bool Machine::quiet_timer() const {
    return vectors.get(0x08) == bios_timer_handler && vectors.get(0x1C) == iret_handler;
}

void Machine::advance_to(Nanos target) {
    if (config_.time == TimeMode::Real) {
        if (real_now() < target) {
            host_->idle(*this, target);
            post_host();  // what came meanwhile (input, a signal) is served at once
        }
        Nanos r = real_now();
        if (r > target && r - target > 100 * kMillisecond) {
            // Far behind the host (one too slow for --speed, or one that
            // stood still): the host's clock waits for the PC, which goes
            // on as a slower PC would; no time the program counts on is
            // skipped, so what it does is the same at any speed of the host.
            real_offset_ -= r - target;
            now_ = std::max(now_, target);
        } else {
            now_ = std::max(now_, std::min(target, r));
        }
    } else {
        now_ = std::max(now_, target);
    }
    progress_.store(now_, std::memory_order_relaxed);
}

// Real time: a PC that never waits must still not run ahead of the host.
// While a program runs the timer fast (a sound queue), it relies on the
// ticks for its time: then the PC must not fall behind the host either when
// the program is busy between its poll points (drawing), so the host clock
// is looked at about every millisecond, however much a poll costs. (At the
// BIOS rate a busy program's clock goes by its polls, as it always has.)
void Machine::keep_pace(bool may_sleep) {
    busy_polls_ = 0;
    const Nanos r = real_now();
    if (flags_.fast_timer) {
        const Nanos since = r - last_pace_;
        if (since > 0) {
            const double next = double(sync_interval_) * double(kMillisecond) / double(since);
            sync_interval_ = int(std::clamp(next, 16.0, double(kSyncInterval)));
        }
    }
    last_pace_ = r;
    if (now_ > r + 20 * kMillisecond) {
        if (may_sleep) {
            host_->idle(*this, now_);
            post_host();
        }
    } else if (flags_.fast_timer && r > now_ + kMillisecond && !in_events_) {
        catch_up(r);
    }
}

// The PC's clock moves on to host time `r`, each due event (a timer tick,
// the host's service) at its own instant on the way.
void Machine::catch_up(Nanos r) {
    if (r > now_ + 100 * kMillisecond) {
        now_ = r;  // far behind the host: catch up at once
        return;
    }
    for (int i = 0; i < 1000 && events_.next() < r; ++i) {
        const Nanos before = events_.next();
        now_ = std::max(now_, before);
        run_due_events();
        if (events_.next() <= before) break;  // nothing more can run before the program goes on
    }
    now_ = std::max(now_, r);
}

void Machine::idle_for_input() {
    // Inside an interrupt handler no key can come (its interrupt waits for
    // the handler's end): the PC would wait for ever.
    if (in_events_ && flags_.in_irq0)
        program_fault(
            "the program waited for a key inside an interrupt handler, where none can come: the run ends here");
    flags_.quiet_input = true;
    idle();
}

void Machine::idle() {
    flags_.quiet_polls = 0;
    flags_.waiting_for_input = flags_.quiet_input;
    flags_.quiet_input = false;
    const Nanos target = next_wake();
    events_.forget_watches();  // watched again from the program's next look
    sleep_to(target);
    run_due_events();
}

void Machine::wait_until(Nanos t) {
    activity();
    if (in_events_) {
        // A wait inside an interrupt handler (or a tidy-up): a calibrated
        // loop with the interrupts held off, as in a handler on a PC, so
        // nothing comes meanwhile and the time goes by all the same.
        now_ = std::max(now_, t);
        progress_.store(now_, std::memory_order_relaxed);
        return;
    }
    while (now_ < t) {
        sleep_to(std::min(t, next_wake()));
        run_due_events();
    }
}

void Machine::notify_mode_change() {
    vga.post_retrace_edge(now_);  // the new mode's frame
    mouse.mode_changed(vga.text_mode(), vga.mode().width, vga.mode().height);
    host_->on_video_mode(now_, vga.mode().number);
}

void Machine::exit_program(int code) { throw ProgramExit{code, true}; }

void Machine::program_fault(std::string what) { throw ProgramExit{0, false, std::move(what)}; }

void iret_handler() {}

}  // namespace pc
