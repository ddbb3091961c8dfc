// The run time's side of inline assembly: the flags as the 8086 sets them,
// the jumps they take, and the string instructions on the PC's memory.
#include <gtest/gtest.h>

#include "classic/include/brix_asm_ops.h"
#include "pc/machine.h"
#include "runtime/dos.h"

extern "C" {
extern REGS brix_pseudo_regs;
extern SREGS brix_pseudo_sregs;
unsigned brix_asm_alu(int op, int width, unsigned a, unsigned b);
int brix_asm_condition(int condition);
void brix_asm_string(int op, int width, int rep);
void brix_asm_multiply(int is_signed, int width, unsigned a);
}

namespace {

constexpr unsigned C = 0x1, Z = 0x40, S = 0x80, O = 0x800;

TEST(InlineAsmRunTime, TheAluSetsTheFlagsAsThe8086Does) {
    const struct {
        int op, width;
        unsigned a, b, carry_in, result, flags;  // flags: of C, Z, S, O
    } cases[] = {
        {BRIX_ASM_ADD, 1, 0xFF, 1, 0, 0x00, C | Z},
        {BRIX_ASM_ADD, 1, 0x7F, 1, 0, 0x80, S | O},
        {BRIX_ASM_ADC, 2, 0xFFFF, 0, 1, 0x0000, C | Z},
        {BRIX_ASM_SUB, 2, 3, 5, 0, 0xFFFE, C | S},
        {BRIX_ASM_SUB, 1, 0x80, 1, 0, 0x7F, O},
        {BRIX_ASM_SBB, 1, 5, 5, 1, 0xFF, C | S},
        {BRIX_ASM_AND, 1, 0xF0, 0x0F, 1, 0, Z},
        {BRIX_ASM_XOR, 2, 0x8000, 0, 1, 0x8000, S},
        {BRIX_ASM_INC, 1, 0xFF, 0, 1, 0, C | Z},  // CF stays as it was
        {BRIX_ASM_DEC, 2, 0x8000, 0, 0, 0x7FFF, O},
        {BRIX_ASM_NEG, 1, 1, 0, 0, 0xFF, C | S},
        {BRIX_ASM_SHL, 1, 0x81, 1, 0, 0x02, C | O},
        {BRIX_ASM_SHR, 2, 0x0003, 1, 0, 0x0001, C},
        {BRIX_ASM_SAR, 1, 0x80, 3, 0, 0xF0, S},
        {BRIX_ASM_ROL, 1, 0x81, 1, 0, 0x03, C},
    };
    for (const auto& c : cases) {
        brix_pseudo_regs.x.flags = std::uint16_t(c.carry_in ? C : 0);
        EXPECT_EQ(brix_asm_alu(c.op, c.width, c.a, c.b), c.result) << c.op << " " << c.a << " " << c.b;
        EXPECT_EQ(brix_pseudo_regs.x.flags & (C | Z | S | O), c.flags) << c.op << " " << c.a << " " << c.b;
    }
}

TEST(InlineAsmRunTime, ComparisonsTakeTheJumpsOfTheirConditions) {
    auto compare = [](unsigned a, unsigned b, int condition) {
        brix_asm_alu(BRIX_ASM_SUB, 2, a, b);
        return brix_asm_condition(condition) != 0;
    };
    EXPECT_TRUE(compare(2, 3, BRIX_ASM_C));       // jb
    EXPECT_FALSE(compare(0xFFFF, 1, BRIX_ASM_C)); // unsigned: not below
    EXPECT_TRUE(compare(0xFFFF, 1, BRIX_ASM_L));  // signed: -1 < 1
    EXPECT_TRUE(compare(7, 5, BRIX_ASM_A));
    EXPECT_TRUE(compare(5, 5, BRIX_ASM_BE));
    EXPECT_TRUE(compare(5, 5, BRIX_ASM_GE));
    EXPECT_FALSE(compare(5, 5, BRIX_ASM_G));
    EXPECT_TRUE(compare(4, 5, BRIX_ASM_LE));
}

TEST(InlineAsmRunTime, MulPutsTheHighHalfInDxOrAh) {
    brix_pseudo_regs.x.ax = 300;
    brix_asm_multiply(0, 2, 300);
    EXPECT_EQ(brix_pseudo_regs.x.dx * 65536u + brix_pseudo_regs.x.ax, 90000u);
    EXPECT_TRUE(brix_pseudo_regs.x.flags & C);
    brix_pseudo_regs.h.al = 0xFE;  // -2
    brix_asm_multiply(1, 1, 3);
    EXPECT_EQ(brix_pseudo_regs.x.ax, 0xFFFA);
}

class StringInstructions : public ::testing::Test {
protected:
    pc::Host host;
    pc::Machine m{pc::Config{}, &host};
};

TEST_F(StringInstructions, RepStosAndMovsGoTheDirectionFlagsWayForCxTimes) {
    brix_pseudo_sregs.es = 0x9000, brix_pseudo_sregs.ds = 0x9000;
    brix_pseudo_regs.x.flags = 0;
    brix_pseudo_regs.x.di = 0x10, brix_pseudo_regs.x.cx = 3, brix_pseudo_regs.x.ax = 0xBEEF;
    brix_asm_string(BRIX_ASM_STOS, 2, 1);
    EXPECT_EQ(brix_pseudo_regs.x.cx, 0);
    EXPECT_EQ(brix_pseudo_regs.x.di, 0x16);
    EXPECT_EQ(peek(0x9000, 0x14), 0xBEEF);
    brix_pseudo_regs.x.si = 0x15, brix_pseudo_regs.x.di = 0x25, brix_pseudo_regs.x.cx = 6;
    brix_pseudo_regs.x.flags = 0x400;  // backwards, as std sets it
    brix_asm_string(BRIX_ASM_MOVS, 1, 1);
    EXPECT_EQ(brix_pseudo_regs.x.si, 0x0F);
    EXPECT_EQ(peek(0x9000, 0x20), 0xBEEF);
    EXPECT_EQ(peekb(0x9000, 0x25), 0xBE);
    brix_pseudo_regs.x.cx = 0;
    brix_asm_string(BRIX_ASM_STOS, 1, 1);  // CX of 0: nothing
    EXPECT_EQ(brix_pseudo_regs.x.di, 0x1F);
}

}  // namespace
