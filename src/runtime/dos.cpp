#include "runtime/dos.h"

#include <cstdio>

#include "pc/machine.h"

using pc::machine;

std::uint8_t _osmajor = 0, _osminor = 0;

namespace {

pc::Registers to_pc(const REGS* in) {
    pc::Registers r;
    r.ax = in->x.ax, r.bx = in->x.bx, r.cx = in->x.cx, r.dx = in->x.dx;
    r.si = in->x.si, r.di = in->x.di;
    r.flags = in->x.flags;
    return r;
}

void from_pc(const pc::Registers& r, REGS* out) {
    out->x.ax = r.ax, out->x.bx = r.bx, out->x.cx = r.cx, out->x.dx = r.dx;
    out->x.si = r.si, out->x.di = r.di;
    out->x.flags = r.flags;
    out->x.cflag = r.flags & 1;
}

}  // namespace

int int86(int intno, REGS* in, REGS* out) {
    pc::Registers r = to_pc(in);
    machine().interrupt(std::uint8_t(intno), r);
    from_pc(r, out);
    return r.ax;
}

int int86x(int intno, REGS* in, REGS* out, SREGS* segs, void* far_buffer) {
    pc::Registers r = to_pc(in);
    if (segs) r.es = segs->es, r.ds = segs->ds;
    r.far_ptr = far_buffer;
    machine().interrupt(std::uint8_t(intno), r);
    from_pc(r, out);
    if (segs) segs->es = r.es, segs->ds = r.ds;
    return r.ax;
}

std::uint8_t inportb(int port) { return machine().in(std::uint16_t(port)); }
void outportb(int port, std::uint8_t value) { machine().out(std::uint16_t(port), value); }
std::uint16_t inport(int port) {
    std::uint8_t lo = inportb(port);
    return std::uint16_t(lo | (inportb(port + 1) << 8));
}
void outport(int port, std::uint16_t value) {
    outportb(port, value & 0xFF);
    outportb(port + 1, value >> 8);
}

InterruptVector getvect(int intno) { return machine().vectors.value(std::uint8_t(intno)); }
void setvect(int intno, InterruptVector handler) {
    machine().activity();
    machine().vectors.set(std::uint8_t(intno), handler);
}
void disable() { machine().disable_interrupts(); }
void enable() { machine().enable_interrupts(); }

void delay(unsigned milliseconds) {
    pc::Machine& m = machine();
    m.wait_until(m.now() + pc::Nanos(milliseconds) * pc::kMillisecond);
}

void sound(unsigned hz) {
    if (hz <= 18) return;  // the divisor would not fit in 16 bits: the tone stays as it is
    unsigned divisor = unsigned(pc::kPitHz / hz);
    machine().speaker.name_tone(hz, divisor);
    outportb(0x43, 0xB6);
    outportb(0x42, divisor & 0xFF);
    outportb(0x42, (divisor >> 8) & 0xFF);
    outportb(0x61, inportb(0x61) | 3);
}

void nosound() { outportb(0x61, inportb(0x61) & 0xFC); }

void* MK_FP(std::uint16_t seg, std::uint16_t off) { return machine().memory.at(seg, off); }
std::uint8_t peekb(std::uint16_t seg, std::uint16_t off) { return machine().read_byte(pc::linear(seg, off)); }
void pokeb(std::uint16_t seg, std::uint16_t off, std::uint8_t value) { *machine().memory.at(seg, off) = value; }
std::uint16_t peek(std::uint16_t seg, std::uint16_t off) { return machine().read_word(pc::linear(seg, off)); }
void poke(std::uint16_t seg, std::uint16_t off, std::uint16_t value) {
    machine().memory.set_word(pc::linear(seg, off), value);
}

void _dos_gettime(dostime_t* t) {
    REGS r{};
    r.h.ah = 0x2C;
    int86(0x21, &r, &r);
    *t = {r.h.ch, r.h.cl, r.h.dh, r.h.dl};
}

void _dos_getdate(dosdate_t* d) {
    REGS r{};
    r.h.ah = 0x2A;
    int86(0x21, &r, &r);
    *d = {r.h.dl, r.h.dh, r.x.cx, r.h.al};
}

long dos_time() {
    dosdate_t d;
    dostime_t t;
    _dos_getdate(&d);
    _dos_gettime(&t);
    // Days from the civil date (proleptic Gregorian), then seconds.
    int y = d.year, m = d.month;
    y -= m <= 2;
    long era = (y >= 0 ? y : y - 399) / 400;
    long yoe = y - era * 400;
    long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    long days = era * 146097 + doe - 719468;
    return days * 86400 + t.hour * 3600L + t.minute * 60L + t.second;
}

namespace {
std::uint32_t rand_state = 1;
const bool startup_at_power_on = pc::on_power_on(dos_startup);
}

int dos_rand() {
    rand_state = rand_state * 0x015A4E35u + 1;
    return int((rand_state >> 16) & 0x7FFF);
}
void dos_srand(unsigned seed) { rand_state = seed; }
int random(int n) { return n > 0 ? int((long(dos_rand()) * n) / 0x8000) : 0; }
void randomize() { dos_srand(unsigned(dos_time())); }

namespace {
constexpr int kMaxExitFunctions = 32;
void (*exit_functions[kMaxExitFunctions])() = {};
int exit_function_count = 0;
}  // namespace

void dos_atexit(void (*fn)()) {
    for (int i = 0; i < exit_function_count; ++i)
        if (exit_functions[i] == fn) return;
    if (fn && exit_function_count < kMaxExitFunctions) exit_functions[exit_function_count++] = fn;
}

void dos_shutdown() {
    if (!pc::Machine::exists()) {
        exit_function_count = 0;
        return;
    }
    // The program has ended: no host may end it again half-way through.
    pc::Machine::HeldEvents held(machine());
    while (exit_function_count > 0) exit_functions[--exit_function_count]();
}

void dos_startup() {
    exit_function_count = 0;
    REGS r{};
    r.h.ah = 0x30;
    int86(0x21, &r, &r);
    _osmajor = r.h.al;
    _osminor = r.h.ah;
    rand_state = 1;
}

void dos_exit(int code) {
    std::fflush(nullptr);
    REGS r{};
    r.h.ah = 0x4C;
    r.h.al = std::uint8_t(code);
    int86(0x21, &r, &r);
    throw pc::ProgramExit{code & 0xFF, true};  // not reached: DOS does not return
}
