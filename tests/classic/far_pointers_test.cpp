// Far pointers of classic programs: the segments handed to the program's own
// data never stand for the PC's memory, and the PC's memory is never taken
// for the program's data.
#include <gtest/gtest.h>

#include <cstdint>

#include "classic/include/brix_asm_ops.h"
#include "classic/internal/far_pointers.h"
#include "pc/far_literals.h"
#include "pc/machine.h"
#include "runtime/dos.h"

extern "C" {
extern REGS brix_pseudo_regs;
extern SREGS brix_pseudo_sregs;
extern unsigned short brix_asm_bp;
void brix_asm_string(int op, int width, int rep);
struct ClassicRegPack {
    std::uint16_t r_ax, r_bx, r_cx, r_dx, r_bp, r_si, r_di, r_ds, r_es, r_flags;
};
void intr(int intno, ClassicRegPack* p);
void geninterrupt(int intno);
}

namespace {

class FarPointers : public ::testing::Test {
protected:
    // Every segment the program's data can get is taken, so that whichever
    // one a segment of the PC's memory could be mistaken for is in use.
    void take_every_data_segment() {
        for (std::size_t i = 0; i < sizeof own; ++i) {
            const classic::FarAddress a = classic::far_address(&own[i]);
            ASSERT_EQ(classic::far_pointer(a.seg, a.off), &own[i]) << "MK_FP(FP_SEG(p), FP_OFF(p)) is p";
            ASSERT_NE(a.seg, 0xFE00) << "a far literal's segment";
        }
    }
    pc::Machine m;
    char own[300] = {};
};

TEST_F(FarPointers, APointerIntoThePcsMemoryIsItsSegmentAndOffsetNormalised) {
    const struct {
        std::uint32_t at;  // how far past 0000:0000
        std::uint16_t seg, off;
    } cases[] = {{0x00000, 0x0000, 0x0000}, {0xB8123, 0xB812, 0x0003}, {0xFFFFF, 0xFFFF, 0x000F},
                 {0x100000, 0xFFFF, 0x0010}, {0x10FFEF, 0xFFFF, 0xFFFF}};  // past the top: A20 off
    for (const auto& c : cases) {
        const classic::FarAddress a = classic::far_address(m.memory.data() + c.at);
        EXPECT_EQ(a.seg, c.seg) << std::hex << c.at;
        EXPECT_EQ(a.off, c.off) << std::hex << c.at;
        EXPECT_EQ(classic::far_pointer(a.seg, a.off), m.memory.at(c.at)) << std::hex << c.at;
    }
}

TEST_F(FarPointers, SegmentFE00IsThePcsMemoryWhateverTheProgramsDataHolds) {
    take_every_data_segment();
    EXPECT_EQ(classic::far_pointer(0xFE00, 0x10), m.memory.at(0xFE00, 0x10));
    EXPECT_EQ(classic::far_pointer(0xFE00, 0x2000), m.memory.at(0)) << "past the top it wraps, as with A20 off";
    EXPECT_EQ(classic::far_room(0xFE00, 0x10, 0x10000), 0x1FF0u) << "nothing past the end of the megabyte";
}

TEST_F(FarPointers, AFarLiteralIntoFE00LeadsBackToThePcsMemory) {
    pc::FarLiterals literals(m.memory);
    auto* literal = reinterpret_cast<std::uint8_t*>(std::uintptr_t(0xFE000010u));
    if (!pc::FarLiterals::mapped_at(literal)) GTEST_SKIP() << "no far literals on this platform";
    take_every_data_segment();
    *literal = 0x77;
    const classic::FarAddress a = classic::far_address(literal);
    EXPECT_EQ(a.seg, 0xFE00);
    EXPECT_EQ(a.off, 0x10);
    auto* back = static_cast<std::uint8_t*>(classic::far_pointer(a.seg, a.off));
    EXPECT_EQ(back, m.memory.at(0xFE00, 0x10));
    EXPECT_EQ(*back, 0x77);
}

// peek, poke and the inline assembly's memory take a segment as MK_FP does:
// the program's own data through the segment FP_SEG gave it.
TEST_F(FarPointers, PeekPokeAndTheAssemblyReachTheProgramsOwnData) {
    char text[8] = "abcdefg";
    const classic::FarAddress a = classic::far_address(text);
    EXPECT_EQ(classic::read_far_byte(a.seg, a.off + 2), 'c');
    EXPECT_EQ(classic::read_far_word(a.seg, a.off), 'a' | 'b' << 8);
    classic::write_far_word(a.seg, a.off, 'X' | 'Y' << 8);
    classic::write_far_byte(a.seg, a.off + 3, 'D');
    brix_pseudo_sregs.es = a.seg;  // rep stosb over the last three
    brix_pseudo_regs.x.di = a.off + 4;
    brix_pseudo_regs.x.cx = 3;
    brix_pseudo_regs.h.al = 'z';
    brix_pseudo_regs.x.flags = 0;
    brix_asm_string(BRIX_ASM_STOS, 1, 1);
    EXPECT_STREQ(text, "XYcDzzz");
    for (std::uint16_t off = 0; off < 8; ++off)
        EXPECT_EQ(m.memory.byte(pc::linear(a.seg, off)), 0) << "the PC's memory at that segment is untouched";
    classic::write_far_byte(0xB800, 0, 'P');
    EXPECT_EQ(m.memory.byte(0xB8000), 'P') << "any other segment is the PC's memory";
    EXPECT_EQ(classic::read_far_word(0xB800, 0), 'P' | 0x07 << 8);
}

// The video BIOS's write string takes its string at ES:BP, DX its place:
// through intr's BP, and through the inline assembly's.
TEST_F(FarPointers, WriteStringFindsItsStringAtEsBp) {
    char text[] = "Hi";
    const classic::FarAddress a = classic::far_address(text);
    const auto cell = [this](int row, int column) { return m.memory.text_screen() + (row * 80 + column) * 2; };
    ClassicRegPack p{};
    p.r_ax = 0x1300, p.r_bx = 0x001E, p.r_cx = 2, p.r_dx = 0x0C20, p.r_es = a.seg, p.r_bp = a.off;
    intr(0x10, &p);
    EXPECT_EQ(cell(12, 32)[0], 'H');
    EXPECT_EQ(cell(12, 32)[1], 0x1E);
    EXPECT_EQ(cell(12, 33)[0], 'i');

    brix_pseudo_regs.x.ax = 0x1300, brix_pseudo_regs.x.bx = 0x004F, brix_pseudo_regs.x.cx = 2;
    brix_pseudo_regs.x.dx = 0x0500;
    brix_pseudo_sregs.es = a.seg;
    brix_asm_bp = a.off;
    geninterrupt(0x10);
    EXPECT_EQ(cell(5, 0)[0], 'H');
    EXPECT_EQ(cell(5, 0)[1], 0x4F);
    EXPECT_EQ(cell(5, 1)[0], 'i');
}

TEST_F(FarPointers, ANewRunHandsOutTheDataSegmentsAfresh) {
    take_every_data_segment();
    pc::Machine next;
    char mine = 0;
    EXPECT_EQ(classic::far_address(&mine).seg, 0xFE01);
    EXPECT_EQ(classic::far_pointer(0xFE02, 0), next.memory.at(0xFE02, 0)) << "no pointer of the last run is left";
}

}  // namespace
