// Leaving the demonstration from a graphics screen.
#include "bgi/graphics.h"
#include "demo/demo.h"
#include "support/pc_fixture.h"

namespace {

// Gathers the program's output in one string, whichever handle it was written to.
struct Capture : pc::Host {
    std::string out;
    void on_output(int, std::string_view b) override { out += b; }
};

class QuitGraphics : public PcTest {};

TEST_F(QuitGraphics, RestoresTextModeWritesOneLineAndEndsWithZero) {
    Capture capture;
    m().set_host(&capture);
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    // Makes sure graphics mode was really entered, or the later check for text mode would prove
    // nothing.
    ASSERT_FALSE(m().vga.text_mode());
    try {
        // The program's end arrives as an exception, caught here so that the machine can still be
        // examined.
        quit_graphics();
    } catch (const pc::ProgramExit& e) {
        EXPECT_EQ(e.code, 0);
    }
    EXPECT_TRUE(m().vga.text_mode());
    EXPECT_EQ(m().memory.bda_byte(pc::bda::kVideoMode), 3);
    EXPECT_EQ(capture.out, "You have not seen the entire demonstration.\n");
    m().set_host(nullptr);
}

}  // namespace
