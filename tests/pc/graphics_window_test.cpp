// Mode 13h keeps its page 0 in PC memory at A0000h; the 16-colour modes
// keep theirs in the adapter, whose marks the display may trust.
#include "support/pc_fixture.h"

namespace {

class GraphicsWindowTest : public PcTest {
protected:
    void set_mode(std::uint8_t mode) {
        REGS r{};
        r.x.ax = mode;
        int86(0x10, &r, &r);
    }
};

TEST_F(GraphicsWindowTest, Mode13hPageZeroIsMemoryAtA000) {
    m().memory.set_byte(0xA0000 + 5, 99);
    set_mode(0x13);
    EXPECT_EQ(m().vga.page(0)[5], 0) << "the mode set clears the window";
    m().memory.set_byte(0xA0000 + 320 * 199 + 319, 42);
    EXPECT_EQ(m().vga.page(0)[320 * 199 + 319], 42);
    m().vga.marked_page(0)[7] = 17;
    EXPECT_EQ(m().memory.byte(0xA0000 + 7), 17);
    EXPECT_NE(m().vga.page(1), m().vga.page(0));
    EXPECT_FALSE(m().vga.writes_marked()) << "the display compares what a program writes there";
}

TEST_F(GraphicsWindowTest, SixteenColourPagesStayTheAdapters) {
    set_mode(0x12);
    m().memory.set_byte(0xA0000, 3);
    EXPECT_EQ(m().vga.marked_page(0)[0], 0);
    EXPECT_TRUE(m().vga.writes_marked());
}

}  // namespace
