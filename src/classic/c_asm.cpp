// The run time's side of a classic program's inline assembly (brix_asm.h):
// the flags as the 8086 computes them, the PC's memory and ports, and a
// stack of the assembly's own.
#include <cstdint>

#include "classic/include/brix_asm_ops.h"
#include "classic/internal/far_pointers.h"
#include "pc/power_on.h"
#include "runtime/dos.h"

// The pseudo-registers (c_dos.cpp), in the run time's layout, which is the
// classic headers' too.
extern "C" {
extern REGS brix_pseudo_regs;
extern SREGS brix_pseudo_sregs;
unsigned short brix_asm_bp = 0;
}

namespace {

constexpr std::uint16_t kCarry = 0x0001, kParity = 0x0004, kZero = 0x0040, kSign = 0x0080, kDirection = 0x0400,
                        kOverflow = 0x0800;
constexpr int kStackWords = 512;

struct AsmStack {
    std::uint16_t words[kStackWords] = {};
    int top = 0;
};
AsmStack asm_stack;
const bool asm_state_reset = pc::on_power_on([] {
    asm_stack = {};
    brix_asm_bp = 0;
});

std::uint16_t& flags() { return brix_pseudo_regs.x.flags; }

void set(std::uint16_t bit, bool on) { flags() = std::uint16_t(on ? flags() | bit : flags() & ~bit); }
bool is(std::uint16_t bit) { return flags() & bit; }

// ZF, SF and PF of a result.
void result_flags(unsigned r, unsigned mask, unsigned sign) {
    set(kZero, (r & mask) == 0);
    set(kSign, r & sign);
    set(kParity, !__builtin_parity(r & 0xFF));
}

}  // namespace

// Memory as the program names it: the PC's, or its own data's (a segment
// that FP_SEG gave it); a word's second byte at the next offset of the
// same segment.
extern "C" unsigned brix_asm_read(unsigned segment, unsigned offset, int width) {
    const auto seg = std::uint16_t(segment), off = std::uint16_t(offset);
    if (width == 1) return classic::read_far_byte(seg, off);
    return unsigned(classic::read_far_byte(seg, off)) | unsigned(classic::read_far_byte(seg, std::uint16_t(off + 1))) << 8;
}

extern "C" void brix_asm_write(unsigned segment, unsigned offset, int width, unsigned value) {
    const auto seg = std::uint16_t(segment), off = std::uint16_t(offset);
    classic::write_far_byte(seg, off, std::uint8_t(value));
    if (width == 2) classic::write_far_byte(seg, std::uint16_t(off + 1), std::uint8_t(value >> 8));
}

extern "C" unsigned brix_asm_alu(int op, int width, unsigned a, unsigned b) {
    const unsigned mask = width == 1 ? 0xFFu : 0xFFFFu, sign = width == 1 ? 0x80u : 0x8000u, bits = width * 8u;
    a &= mask;
    b &= mask;
    const unsigned carry_in = is(kCarry) ? 1 : 0;
    unsigned r = 0;
    switch (op) {
        case BRIX_ASM_ADD:
        case BRIX_ASM_ADC: {
            const unsigned c = op == BRIX_ASM_ADC ? carry_in : 0;
            r = a + b + c;
            set(kCarry, r > mask);
            set(kOverflow, ~(a ^ b) & (a ^ r) & sign);
            break;
        }
        case BRIX_ASM_SUB:
        case BRIX_ASM_SBB: {
            const unsigned c = op == BRIX_ASM_SBB ? carry_in : 0;
            r = a - b - c;
            set(kCarry, a < b + c);
            set(kOverflow, (a ^ b) & (a ^ r) & sign);
            break;
        }
        case BRIX_ASM_AND: r = a & b; set(kCarry, false), set(kOverflow, false); break;
        case BRIX_ASM_OR: r = a | b; set(kCarry, false), set(kOverflow, false); break;
        case BRIX_ASM_XOR: r = a ^ b; set(kCarry, false), set(kOverflow, false); break;
        case BRIX_ASM_INC: r = a + 1; set(kOverflow, (r & mask) == sign); break;  // CF stays
        case BRIX_ASM_DEC: r = a - 1; set(kOverflow, a == sign); break;
        case BRIX_ASM_NEG:
            r = 0u - a;
            set(kCarry, a != 0);
            set(kOverflow, a == sign);
            break;
        case BRIX_ASM_NOT: return ~a & mask;  // no flags
        default: {
            // Shifts and rotations: the count is taken in 5 bits, as from
            // the 80186 on; a count of 0 changes nothing.
            const unsigned n = b & 31;
            if (n == 0) return a;
            switch (op) {
                case BRIX_ASM_SHL:
                    set(kCarry, n <= bits && (a >> (bits - n)) & 1);
                    r = n < 32 ? a << n : 0;
                    set(kOverflow, bool(r & sign) != is(kCarry));
                    break;
                case BRIX_ASM_SHR:
                    set(kCarry, n <= bits && (a >> (n - 1)) & 1);
                    r = a >> n;
                    set(kOverflow, n == 1 && (a & sign));
                    break;
                case BRIX_ASM_SAR: {
                    const int s = width == 1 ? int(std::int8_t(a)) : int(std::int16_t(a));
                    set(kCarry, (s >> (n > bits ? bits - 1 : n - 1)) & 1);
                    r = unsigned(s >> (n > bits ? bits - 1 : n));
                    set(kOverflow, false);
                    break;
                }
                case BRIX_ASM_ROL: {
                    const unsigned k = n % bits;
                    r = ((a << k) | (a >> ((bits - k) % bits))) & mask;
                    set(kCarry, r & 1);
                    return r;  // only CF (and OF, left) change
                }
                case BRIX_ASM_ROR: {
                    const unsigned k = n % bits;
                    r = ((a >> k) | (a << ((bits - k) % bits))) & mask;
                    set(kCarry, r & sign);
                    return r;
                }
                default: return a;
            }
        }
    }
    result_flags(r, mask, sign);
    return r & mask;
}

extern "C" int brix_asm_condition(int condition) {
    const bool z = is(kZero), c = is(kCarry), s = is(kSign), o = is(kOverflow), p = is(kParity);
    switch (condition) {
        case BRIX_ASM_Z: return z;
        case BRIX_ASM_NZ: return !z;
        case BRIX_ASM_C: return c;
        case BRIX_ASM_NC: return !c;
        case BRIX_ASM_A: return !c && !z;
        case BRIX_ASM_BE: return c || z;
        case BRIX_ASM_L: return s != o;
        case BRIX_ASM_GE: return s == o;
        case BRIX_ASM_G: return !z && s == o;
        case BRIX_ASM_LE: return z || s != o;
        case BRIX_ASM_S: return s;
        case BRIX_ASM_NS: return !s;
        case BRIX_ASM_O: return o;
        case BRIX_ASM_NO: return !o;
        case BRIX_ASM_P: return p;
        case BRIX_ASM_NP: return !p;
        default: return 0;
    }
}

extern "C" void brix_asm_multiply(int is_signed, int width, unsigned a) {
    REGS& r = brix_pseudo_regs;
    if (width == 1) {
        const int product = is_signed ? int(std::int8_t(r.h.al)) * int(std::int8_t(a)) : int(r.h.al) * int(a & 0xFF);
        r.x.ax = std::uint16_t(product);
        const bool high = is_signed ? product != int(std::int8_t(product)) : (product >> 8) != 0;
        set(kCarry, high), set(kOverflow, high);
        return;
    }
    const long product = is_signed ? long(std::int16_t(r.x.ax)) * long(std::int16_t(a)) : long(r.x.ax) * long(a & 0xFFFF);
    r.x.ax = std::uint16_t(product);
    r.x.dx = std::uint16_t(product >> 16);
    const bool high = is_signed ? product != long(std::int16_t(product)) : (product >> 16) != 0;
    set(kCarry, high), set(kOverflow, high);
}

extern "C" void brix_asm_push(unsigned value) {
    // A stack pushed past its end keeps its newest words, as a ring.
    asm_stack.words[asm_stack.top % kStackWords] = std::uint16_t(value);
    asm_stack.top = (asm_stack.top + 1) % (2 * kStackWords);
}

extern "C" unsigned brix_asm_pop(void) {
    asm_stack.top = (asm_stack.top + 2 * kStackWords - 1) % (2 * kStackWords);
    return asm_stack.words[asm_stack.top % kStackWords];
}

extern "C" void brix_asm_string(int op, int width, int rep) {
    REGS& r = brix_pseudo_regs;
    const SREGS& s = brix_pseudo_sregs;
    const int step = is(kDirection) ? -width : width;
    for (unsigned n = rep ? r.x.cx : 1; n > 0; --n) {
        switch (op) {
            case BRIX_ASM_STOS: brix_asm_write(s.es, r.x.di, width, width == 1 ? r.h.al : r.x.ax); break;
            case BRIX_ASM_MOVS: brix_asm_write(s.es, r.x.di, width, brix_asm_read(s.ds, r.x.si, width)); break;
            case BRIX_ASM_LODS:
                if (width == 1)
                    r.h.al = std::uint8_t(brix_asm_read(s.ds, r.x.si, 1));
                else
                    r.x.ax = std::uint16_t(brix_asm_read(s.ds, r.x.si, 2));
                break;
            default: return;
        }
        if (op != BRIX_ASM_LODS) r.x.di = std::uint16_t(r.x.di + step);
        if (op != BRIX_ASM_STOS) r.x.si = std::uint16_t(r.x.si + step);
        if (rep) --r.x.cx;
    }
}

extern "C" void brix_asm_out(unsigned port, int width, unsigned value) {
    if (width == 1)
        outportb(int(port & 0xFFFF), std::uint8_t(value));
    else
        outport(int(port & 0xFFFF), std::uint16_t(value));
}

extern "C" unsigned brix_asm_in(unsigned port, int width) {
    return width == 1 ? unsigned(inportb(int(port & 0xFFFF))) : unsigned(inport(int(port & 0xFFFF)));
}
