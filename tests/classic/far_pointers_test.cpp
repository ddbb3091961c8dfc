// Far pointers of classic programs: the segments handed to the program's own
// data never stand for the PC's memory, and the PC's memory is never taken
// for the program's data.
#include <gtest/gtest.h>

#include <cstdint>

#include "classic/internal/far_pointers.h"
#include "pc/far_literals.h"
#include "pc/machine.h"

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

TEST_F(FarPointers, ANewRunHandsOutTheDataSegmentsAfresh) {
    take_every_data_segment();
    pc::Machine next;
    char mine = 0;
    EXPECT_EQ(classic::far_address(&mine).seg, 0xFE01);
    EXPECT_EQ(classic::far_pointer(0xFE02, 0), next.memory.at(0xFE02, 0)) << "no pointer of the last run is left";
}

}  // namespace
