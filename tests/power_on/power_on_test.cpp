// A new machine is a new run of the program: the program's own state in the
// layers above the PC starts afresh, even when the new machine is built in
// the storage of the one before it.
#include <gtest/gtest.h>

#include <optional>

#include "bgi/graphics.h"
#include "graphics/tgscreen.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "runtime/farheap.h"

namespace {

int bios_mode() { return pc::machine().vga.mode().number; }

TEST(PowerOn, AMachineInTheOldOnesStorageStartsInItsOwnState) {
    std::optional<pc::Machine> m;
    m.emplace();
    // The first run leaves everything changed: 40 columns before graphics,
    // the graphics library started, the mouse locked and shown, a console
    // window and colour, a key given back, the heap used.
    REGS r{};
    r.x.ax = 0x0001;
    int86(0x10, &r, &r);
    ASSERT_EQ(bios_mode(), 1);
    the_mouse.reset();
    the_mouse.lock();
    Tgscreen().vgahi();
    ASSERT_EQ(ingraphics, 1);
    ASSERT_EQ(bios_mode(), 0x12);
    window(10, 5, 30, 12);
    textattr(0x4E);
    ungetch('x');
    void* block = farmalloc(1000);
    const unsigned long first_rand = dos_rand();
    pc::Machine* first = &*m;

    m.reset();
    m.emplace();
    ASSERT_EQ(&*m, first);  // the same address: only powering on tells them apart
    EXPECT_EQ(bios_mode(), 3);

    // Graphics: closing the library started on this machine goes back to
    // this machine's mode 3, not to the mode 1 of the run before.
    EXPECT_EQ(graphresult(), grOk);
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    closegraph();
    EXPECT_EQ(bios_mode(), 3);

    // The mouse object and the graphics flag as zero-initialised storage.
    EXPECT_EQ(ingraphics, 0);
    EXPECT_EQ(the_mouse.locked, 0);
    EXPECT_EQ(the_mouse.visible, 0);
    EXPECT_EQ(the_mouse.clicks, 0);

    // The console: the whole screen, light grey, nothing given back.
    text_info info{};
    gettextinfo(&info);
    EXPECT_EQ(info.winleft, 1);
    EXPECT_EQ(info.wintop, 1);
    EXPECT_EQ(info.winright, 80);
    EXPECT_EQ(info.winbottom, 25);
    EXPECT_EQ(info.attribute, 0x07);
    EXPECT_EQ(kbhit(), 0);

    // The run time: a whole heap, the random generator at its seed, the
    // DOS version read.
    EXPECT_EQ(farcoreleft(), kFarHeapBytes);
    farfree(block);
    EXPECT_EQ(farcoreleft(), kFarHeapBytes);
    EXPECT_EQ(static_cast<unsigned long>(dos_rand()), first_rand);
    EXPECT_EQ(_osmajor, 6);
}

}  // namespace
