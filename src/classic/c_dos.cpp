// The classic C interface of the machine: interrupts, far pointers, ports,
// vectors, the PC's time and date.
#include <cstring>
#include <ctime>
#include <vector>

#include "classic/internal/c_names.h"
#include "classic/internal/far_pointers.h"
#include "pc/host_code.h"
#include "pc/machine.h"
#include "runtime/dos.h"

namespace {

// The classic register blocks, laid out as the run time's.
struct CRegs {
    std::uint16_t ax, bx, cx, dx, si, di, cflag, flags;
};
struct CSRegs {
    std::uint16_t es, cs, ss, ds;
};
struct CRegPack {
    std::uint16_t r_ax, r_bx, r_cx, r_dx, r_bp, r_si, r_di, r_ds, r_es, r_flags;
};
static_assert(sizeof(CRegs) == sizeof(REGS) && sizeof(CSRegs) == sizeof(SREGS));

REGS* regs(CRegs* r) { return reinterpret_cast<REGS*>(r); }

// The offset of the buffer a service takes: BP for the video BIOS's write
// string (function 13h, ES:BP) where the caller has a BP to give, DX for
// the others (and for a caller with no BP: int86x's registers have none).
std::uint16_t buffer_offset(int intno, const CRegs& in, std::uint16_t bp) {
    return intno == 0x10 && (in.ax >> 8) == 0x13 ? bp : in.dx;
}

// The program's segment registers, as segread gives them: one segment
// for code, data and stack, as a small program had.
constexpr std::uint16_t kProgramSegment = 0x0800;

}  // namespace

BRIX_C(int, int86, (int intno, CRegs* in, CRegs* out)) {
    if (!in || !out) return 0;
    return ::int86(intno, regs(in), regs(out));
}

// A service reads or writes at most 3 x 64 KB of its buffer (a DAC block).
constexpr std::size_t kMaxServiceBuffer = 3 * 0x10000;

namespace {

// Interrupt intno with its buffer at DS:offset (DOS) or ES:offset (the
// others).
int call_with_buffer(int intno, CRegs* in, CRegs* out, CSRegs* segs, std::uint16_t offset) {
    CSRegs none{kProgramSegment, kProgramSegment, kProgramSegment, kProgramSegment};
    CSRegs* s = segs ? segs : &none;
    const std::uint16_t seg = intno == 0x21 ? s->ds : s->es;
    void* buffer = classic::far_pointer(seg, offset);
    // A buffer near the end of the PC's memory goes to the service through
    // one of the most it can use, so that nothing past the end is touched.
    std::size_t room = classic::far_room(seg, offset, kMaxServiceBuffer);
    if (room == kMaxServiceBuffer) return ::int86x(intno, regs(in), regs(out), reinterpret_cast<SREGS*>(s), buffer);
    std::vector<std::uint8_t> bounce(kMaxServiceBuffer, 0);
    std::memcpy(bounce.data(), buffer, room);
    int ax = ::int86x(intno, regs(in), regs(out), reinterpret_cast<SREGS*>(s), bounce.data());
    std::memcpy(buffer, bounce.data(), room);
    return ax;
}

}  // namespace

BRIX_C(int, int86x, (int intno, CRegs* in, CRegs* out, CSRegs* segs)) {
    if (!in || !out) return 0;
    return call_with_buffer(intno, in, out, segs, in->dx);
}

BRIX_C(int, intdos, (CRegs* in, CRegs* out)) { return classic_int86(0x21, in, out); }
BRIX_C(int, intdosx, (CRegs* in, CRegs* out, CSRegs* segs)) { return classic_int86x(0x21, in, out, segs); }

BRIX_C(void, intr, (int intno, CRegPack* p)) {
    if (!p) return;
    CRegs r{p->r_ax, p->r_bx, p->r_cx, p->r_dx, p->r_si, p->r_di, 0, p->r_flags};
    CSRegs s{p->r_es, kProgramSegment, kProgramSegment, p->r_ds};
    call_with_buffer(intno, &r, &r, &s, buffer_offset(intno, r, p->r_bp));
    *p = {r.ax, r.bx, r.cx, r.dx, p->r_bp, r.si, r.di, s.ds, s.es, r.flags};
}

extern "C" {
// A program may define these itself, as the classic run time let it.
__attribute__((weak)) unsigned _stklen = 4096;
__attribute__((weak)) unsigned _heaplen = 0;
CRegs brix_pseudo_regs;
CSRegs brix_pseudo_sregs;
extern unsigned short brix_asm_bp;  // the inline assembly's BP (c_asm.cpp)
}
namespace {

// A routine of the program's own that the mouse driver calls reads the
// event in the pseudo-registers, as it read the CPU's.
void mouse_event_registers(const pc::Registers& r) {
    brix_pseudo_regs.ax = r.ax, brix_pseudo_regs.bx = r.bx, brix_pseudo_regs.cx = r.cx;
    brix_pseudo_regs.dx = r.dx, brix_pseudo_regs.si = r.si, brix_pseudo_regs.di = r.di;
}
const bool mouse_registers_set = (pc::MouseDriver::set_register_sink(mouse_event_registers), true);

}  // namespace

BRIX_C(void, geninterrupt, (int intno)) {
    brix_pseudo_regs.cflag = 0;
    call_with_buffer(intno, &brix_pseudo_regs, &brix_pseudo_regs, &brix_pseudo_sregs,
                     buffer_offset(intno, brix_pseudo_regs, brix_asm_bp));
}

BRIX_C(void, segread, (CSRegs* s)) {
    if (s) *s = {kProgramSegment, kProgramSegment, kProgramSegment, kProgramSegment};
}

namespace {

// A routine's address is the one the vector table gives it, so that a
// program that pokes it into a vector, or hands it to DOS or the mouse
// driver, names that routine.
classic::FarAddress far_address_of(const volatile void* p) {
    const void* plain = const_cast<const void*>(p);
    pc::Machine& m = pc::machine();
    if (!pc::is_routine(m.memory, plain)) return classic::far_address(p);
    const std::uint32_t at = m.vectors.address_of(reinterpret_cast<pc::InterruptHandler>(const_cast<void*>(plain)));
    return {std::uint16_t(at >> 16), std::uint16_t(at)};
}

}  // namespace

BRIX_C(void*, MK_FP, (unsigned seg, unsigned off)) { return classic::far_pointer(std::uint16_t(seg), std::uint16_t(off)); }
// The routine a far pointer stands for when the program makes a function
// pointer of it (C++'s MK_FP): the handler at a vector's address; else the
// pointer itself.
BRIX_C(void*, brix_far_routine, (const void* p)) {
    pc::Machine& m = pc::machine();
    if (!pc::in_pc_memory(m.memory, p)) return const_cast<void*>(p);
    const auto at = std::uint32_t(static_cast<const std::uint8_t*>(p) - m.memory.data());
    if (at >= pc::Memory::kSize) return const_cast<void*>(p);
    if (pc::InterruptHandler h = m.vectors.resolve(std::uint16_t(at >> 4), std::uint16_t(at & 0xF)))
        return reinterpret_cast<void*>(h);
    return const_cast<void*>(p);
}
BRIX_C(unsigned, FP_SEG, (const volatile void* p)) { return far_address_of(p).seg; }
BRIX_C(unsigned, FP_OFF, (const volatile void* p)) { return far_address_of(p).off; }
// Any segment, the program's own data's among them (as FP_SEG gives it).
BRIX_C(int, peek, (unsigned seg, unsigned off)) {
    return std::int16_t(classic::read_far_word(std::uint16_t(seg), std::uint16_t(off)));
}
BRIX_C(char, peekb, (unsigned seg, unsigned off)) {
    return char(classic::read_far_byte(std::uint16_t(seg), std::uint16_t(off)));
}
BRIX_C(void, poke, (unsigned seg, unsigned off, int value)) {
    classic::write_far_word(std::uint16_t(seg), std::uint16_t(off), std::uint16_t(value));
}
BRIX_C(void, pokeb, (unsigned seg, unsigned off, char value)) {
    classic::write_far_byte(std::uint16_t(seg), std::uint16_t(off), std::uint8_t(value));
}

BRIX_C(unsigned char, inportb, (int port)) { return ::inportb(port); }
BRIX_C(void, outportb, (int port, unsigned char value)) { ::outportb(port, value); }
BRIX_C(int, inport, (int port)) { return std::int16_t(::inport(port)); }
BRIX_C(void, outport, (int port, int value)) { ::outport(port, std::uint16_t(value)); }

BRIX_C(void, disable, ()) { ::disable(); }
BRIX_C(void, enable, ()) { ::enable(); }
BRIX_C(void, _disable, ()) { ::disable(); }
BRIX_C(void, _enable, ()) { ::enable(); }

using Handler = void (*)();
BRIX_C(Handler, getvect, (int intno)) { return ::getvect(intno); }
BRIX_C(void, setvect, (int intno, Handler isr)) { ::setvect(intno, isr); }
BRIX_C(Handler, _dos_getvect, (unsigned intno)) { return ::getvect(int(intno)); }
BRIX_C(void, _dos_setvect, (unsigned intno, Handler isr)) { ::setvect(int(intno), isr); }
// An interrupt function passes its interrupt on to the handler it replaced.
BRIX_C(void, _chain_intr, (Handler isr)) {
    if (isr) isr();
}

namespace {
struct CDate {
    int da_year;
    char da_day, da_mon;
};
struct CTime {
    unsigned char ti_min, ti_hour, ti_hund, ti_sec;
};
}  // namespace

BRIX_C(void, getdate, (CDate* d)) {
    if (!d) return;
    dosdate_t dd;
    ::_dos_getdate(&dd);
    *d = {dd.year, char(dd.day), char(dd.month)};
}
BRIX_C(void, gettime, (CTime* t)) {
    if (!t) return;
    dostime_t dt;
    ::_dos_gettime(&dt);
    *t = {dt.minute, dt.hour, dt.hsecond, dt.second};
}
// The date of the PC moves on with its clock from the day it was switched
// on; a program cannot set it here.
BRIX_C(void, setdate, (CDate*)) {}
// The time of day is the BIOS tick count (interrupt 1Ah, function 01h).
BRIX_C(void, settime, (CTime* t)) {
    if (!t) return;
    double seconds = t->ti_hour * 3600.0 + t->ti_min * 60.0 + t->ti_sec + t->ti_hund / 100.0;
    auto ticks = std::uint32_t(seconds * pc::kPitHz / 65536.0);
    REGS r{};
    r.h.ah = 0x01;
    r.x.cx = std::uint16_t(ticks >> 16);
    r.x.dx = std::uint16_t(ticks & 0xFFFF);
    ::int86(0x1A, &r, &r);
}
BRIX_C(void, _dos_getdate, (dosdate_t* d)) {
    if (d) ::_dos_getdate(d);
}
BRIX_C(void, _dos_gettime, (dostime_t* t)) {
    if (t) ::_dos_gettime(t);
}
BRIX_C(long, dostounix, (CDate* d, CTime* t)) {
    if (!d || !t) return 0;
    std::tm tm{};
    tm.tm_year = d->da_year - 1900;
    tm.tm_mon = d->da_mon - 1;
    tm.tm_mday = d->da_day;
    tm.tm_hour = t->ti_hour;
    tm.tm_min = t->ti_min;
    tm.tm_sec = t->ti_sec;
    return long(timegm(&tm));
}

BRIX_C(void, keep, (unsigned char status, unsigned)) { dos_exit(status); }

namespace {
int break_checking = 0;
}
BRIX_C(int, getcbrk, ()) { return break_checking; }
BRIX_C(int, setcbrk, (int value)) { return break_checking = value ? 1 : 0; }
BRIX_C(void, ctrlbrk, (int (*)())) {}
