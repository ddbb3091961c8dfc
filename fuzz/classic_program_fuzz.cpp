// A classic program gone wrong: the input is a run of steps that a program
// of the period might take, with any values: writes through far pointers,
// pokes into the vector table, vectors set and read back, software
// interrupts with any registers, handlers of its own (one that raises its
// own interrupt, one that waits, one that chains), the mouse driver's event
// routine, and time passing with the timer and the mouse's events coming.
// Whatever it does, the PC ends the run (a program fault, an exit, the
// harness's time limit) or goes on; it never crashes or writes outside its
// memory.
#include <cstdint>
#include <cstring>

#include "pc/host.h"
#include "pc/host_input.h"
#include "pc/machine.h"

namespace {

// The classic C interface, as a program reaches it.
struct CRegs {
    std::uint16_t ax, bx, cx, dx, si, di, cflag, flags;
};
struct CSRegs {
    std::uint16_t es, cs, ss, ds;
};
using Handler = void (*)();
extern "C" int c_int86x(int, CRegs*, CRegs*, CSRegs*) __asm__("int86x");
extern "C" void* c_mk_fp(unsigned, unsigned) __asm__("MK_FP");
extern "C" unsigned c_fp_seg(const volatile void*) __asm__("FP_SEG");
extern "C" unsigned c_fp_off(const volatile void*) __asm__("FP_OFF");
extern "C" Handler c_getvect(int) __asm__("getvect");
extern "C" void c_setvect(int, Handler) __asm__("setvect");
extern "C" void c_geninterrupt(int) __asm__("geninterrupt");
extern "C" void c_poke(unsigned, unsigned, int) __asm__("poke");
extern "C" void c_delay(unsigned) __asm__("delay");
extern "C" void c_outportb(int, unsigned char) __asm__("outportb");

// The PC's time a run may take: then the harness ends it.
constexpr pc::Nanos kRunLimit = 2 * pc::kSecond;

class LimitedHost : public pc::Host {
public:
    pc::Nanos next_service() const override { return kRunLimit; }
    void service(pc::HostPort port) override {
        if (port.now() >= kRunLimit) throw pc::ProgramExit{124};
    }
};

int own_vector = 0x60;
Handler chained = nullptr;
volatile int calls = 0;

void counting() {
    ++calls;
    c_outportb(0x20, 0x20);
}
void raising() { c_geninterrupt(own_vector); }
void waiting() { c_delay(5); }
// Chains to what getvect gave (itself: a loop of the program's own, left out).
void chaining() {
    if (chained && chained != chaining) chained();
}
char data[16];

Handler handler(std::uint8_t which) {
    switch (which % 6) {
        case 0: return counting;
        case 1: return raising;
        case 2: return waiting;
        case 3: return chaining;
        case 4: return nullptr;
        default: return reinterpret_cast<Handler>(c_mk_fp(which * 0x101u, which * 0x11u));
    }
}

// One step of eight bytes: what it does, and its values.
void step(const std::uint8_t* s, pc::HostInput& input) {
    // Segments FE00h-FEFFh stand for the program's own data, which a program
    // can overrun through them as through any pointer of its own: not the
    // PC's to guard.
    unsigned seg = s[1] | s[2] << 8;
    if ((seg & 0xFF00) == 0xFE00) seg ^= 0x0100;
    const unsigned off = s[3] | s[4] << 8;
    switch (s[0] % 10) {
        case 0: {  // a write through a far pointer
            *static_cast<volatile std::uint8_t*>(c_mk_fp(seg, off)) = s[5];
            break;
        }
        case 1:  // a vector poked into the table
            c_poke(0, s[5] * 4u, int(off));
            c_poke(0, s[5] * 4u + 2, int(seg));
            break;
        case 2: c_setvect(s[5], handler(s[6])); break;
        case 3:  // read one way, set another
            chained = c_getvect(s[5]);
            c_setvect(s[6], chained);
            break;
        case 4: {  // a software interrupt with any registers
            CRegs r{std::uint16_t(s[5] | s[6] << 8), std::uint16_t(seg), std::uint16_t(off), std::uint16_t(off), 0, 0, 0, 0};
            CSRegs sr{std::uint16_t(seg), 0x800, 0x800, std::uint16_t(seg)};
            c_int86x(s[7], &r, &r, &sr);
            break;
        }
        case 5: {  // DOS 25h and the mouse's 0Ch with an address of the program's
            const void* where = s[5] & 1 ? reinterpret_cast<const void*>(handler(s[6])) : data;
            CRegs r{std::uint16_t(s[5] & 2 ? 0x000C : 0x2500 | s[7]), 0, std::uint16_t(s[6] & 0x7F), 0, 0, 0, 0, 0};
            CSRegs sr{0x800, 0x800, 0x800, 0x800};
            if (where) {
                r.dx = std::uint16_t(c_fp_off(where));
                sr.es = sr.ds = std::uint16_t(c_fp_seg(where));
            }
            c_int86x(s[5] & 2 ? 0x33 : 0x21, &r, &r, &sr);
            break;
        }
        case 6: own_vector = s[5]; break;
        case 7: c_geninterrupt(s[5]); break;
        case 8:  // the mouse moves and clicks
            input.move_mouse(s[5] * 2, s[6]);
            input.set_buttons(s[7] & 7);
            break;
        default: {  // time passes: the timer's ticks and the mouse's events come
            pc::Machine& m = pc::machine();
            m.wait_until(m.now() + pc::Nanos(s[5] + 1) * pc::kMillisecond);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data_in, std::size_t size) {
    LimitedHost host;
    pc::Machine m({}, &host);
    pc::HostInput input(m);
    calls = 0, chained = nullptr, own_vector = 0x60;
    try {
        for (std::size_t at = 0; at + 8 <= size; at += 8) step(data_in + at, input);
    } catch (const pc::ProgramExit&) {
        // The run ended: a fault of the program, its exit, or the limit.
    }
    return 0;
}
