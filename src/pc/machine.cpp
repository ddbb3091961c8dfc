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
    vga.attach_to(ports_);
    ports_.attach(0x40, 0x43, board_ports_);
    ports_.attach(0x61, board_ports_);
    keyboard_controller.attach_to(ports_);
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

void Machine::set_host(Host* host) { host_ = host ? host : &default_host_; reschedule(); }

void Machine::power_on() {
    memory.clear();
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
    next_irq0_ = pit.period(0);

    Registers r;
    r.ax = 0x0003;
    video_bios(*this, r);
    reschedule();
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
    if (PortDevice* device = ports_.at(port)) {
        v = device->in(port, now_, news);
        if (news.event_now) next_event_ = now_;
    }
    poll(news.changed, news.input);
    return v;
}

void Machine::out(std::uint16_t port, std::uint8_t value) {
    activity();
    PortDevice* device = ports_.at(port);
    if (device && device->out(port, value, now_)) reschedule();
    if (now_ >= next_event_) run_due_events();
}

std::uint8_t Machine::board_in(std::uint16_t port, PortDevice::News& news) {
    switch (port) {
        case 0x61: {
            // Bit 4 toggles with each memory refresh (every 15 us); bit 5
            // follows timer 2's output.
            bool refresh = (now_ / 15085) & 1;
            bool out2 = (now_ % pit.period(2)) < pit.period(2) / 2;
            news.changed = true;
            return std::uint8_t((port61_ & 0x0F) | (refresh ? 0x10 : 0) | (out2 ? 0x20 : 0));
        }
        case 0x40:
        case 0x41:
        case 0x42: news.changed = true; return pit.read_data(port - 0x40, now_);
        default: return 0xFF;
    }
}

bool Machine::board_out(std::uint16_t port, std::uint8_t value) {
    switch (port) {
        case 0x40:
        case 0x41:
        case 0x42:
            pit.write_data(port - 0x40, value);
            if (pit.take_channel0_changed()) {
                next_irq0_ = now_ + pit.period(0);
                flags_.fast_timer = real_time_ && pit.divisor(0) < 65536;
                sync_interval_ = flags_.fast_timer ? 256 : kSyncInterval;  // fitted at each look
            }
            if (pit.take_channel2_changed()) update_speaker();
            break;
        case 0x43: pit.write_control(value); break;
        case 0x61:
            port61_ = value;
            update_speaker();
            break;
        default: break;
    }
    // Timer 0's count moves the next timer interrupt.
    return port == 0x40;
}

void Machine::update_speaker() {
    bool gate = (port61_ & 3) == 3;
    if (speaker.update(now_, gate, pit.divisor(2))) host_->on_speaker(speaker.last_change());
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
    interrupts_enabled_ = true;  // IRET restores the flag
}

bool Machine::irq0_deliverable() const {
    return interrupts_enabled_ && !pic.irq0_in_service() && !pic.masked(0);
}

void Machine::reschedule() {
    Nanos t = host_->next_service();
    t = std::min(t, next_key_time());
    if (mouse_events_deliverable()) t = now_;
    if (now_ >= next_irq0_) {
        // Overdue: deliver as soon as the CPU and the PIC let it through.
        if (irq0_deliverable()) t = now_;
        else t = std::min(t, now_);
    } else {
        t = std::min(t, next_irq0_);
    }
    next_event_ = t;
}

void Machine::run_due_events() {
    if (in_events_) return;
    EventGuard guard(in_events_);
    if (now_ >= next_irq0_ && irq0_deliverable()) {
        if (ticks_slept_) {
            // Ticks that came while the program slept, waiting for something
            // else, counted now: the day's count is what it would have been.
            while (now_ >= next_irq0_ && irq0_deliverable()) {
                next_irq0_ += pit.period(0);
                deliver_irq0();
            }
        } else {
            next_irq0_ += pit.period(0);
            // A PC that fell far behind (a stopped host) does not replay every tick.
            if (next_irq0_ + kSecond < now_) next_irq0_ = now_ + pit.period(0);
            deliver_irq0();
        }
    }
    ticks_slept_ = false;
    if (now_ >= host_->next_service()) host_->service(*this);
    if (next_key_time() <= now_) deliver_keys();
    if (mouse_events_deliverable()) deliver_mouse_events();
    reschedule();
}

Nanos Machine::next_event_time() const {
    // The retrace edges matter only to a program that watches them: one
    // waiting for a key or a tick is not woken 140 times a second.
    Nanos t = host_->next_wake();
    if (vga.retrace_watched()) t = std::min(t, vga.next_retrace_edge(now_));
    if (irq0_deliverable() && ticks_wake()) t = std::min(t, std::max(next_irq0_, now_));
    if (mouse_events_deliverable()) t = now_;
    return std::min(t, next_key_time());
}

void Machine::sleep_to(Nanos target) {
    if (irq0_deliverable() && !ticks_wake() && target > next_irq0_) ticks_slept_ = true;
    advance_to(target);
}

bool Machine::quiet_timer() const {
    return vectors.get(0x08) == bios_timer_handler && vectors.get(0x1C) == iret_handler;
}

bool Machine::ticks_wake() const {
    // In real time, a program that waits for a key and has not looked at the
    // tick counter since it last waited is not woken 18 times a second by
    // ticks that only count the time: those are counted when it wakes. In
    // virtual time every tick comes at its instant, as it costs nothing.
    return !real_time_ || watching_ticks_ || !quiet_timer();
}

void Machine::advance_to(Nanos target) {
    if (config_.time == TimeMode::Real) {
        if (real_now() < target) host_->idle(*this, target);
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
        if (may_sleep) host_->idle(*this, now_);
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
    for (int i = 0; i < 1000 && next_event_ < r; ++i) {
        const Nanos before = next_event_;
        now_ = std::max(now_, next_event_);
        run_due_events();
        if (next_event_ <= before) break;  // nothing more can run before the program goes on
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
    const Nanos target = next_event_time();
    vga.forget_retrace_watch();  // watched again from the next read of the status port
    watching_ticks_ = false;    // and of the tick counter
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
        sleep_to(std::min(t, next_event_time()));
        run_due_events();
    }
}

void Machine::notify_mode_change() {
    mouse.mode_changed(vga.text_mode(), vga.mode().width, vga.mode().height);
    host_->on_video_mode(now_, vga.mode().number);
}

void Machine::exit_program(int code) { throw ProgramExit{code, true}; }

void Machine::program_fault(std::string what) { throw ProgramExit{0, false, std::move(what)}; }

void iret_handler() {}

}  // namespace pc
