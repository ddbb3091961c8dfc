// Programs of the period that wait in the ways such programs did, for the
// tests of the time limit and of the script's waits:
//   wait_program peek|shift|pointer|draw|clicks [emulator options...]
// `peek` waits for the tick counter to move with peek(), `shift` for ALT
// with peekb(), and `pointer` spins on the tick counter through a far
// pointer, which no poll point sees. `draw` works for half a second,
// starts 640x480 graphics, works half a second more, puts a yellow pixel at
// (100, 50) and waits for a key; then it says "done" and ends. `clicks`
// polls the mouse driver's buttons until a key comes and says how many
// times it saw the left button go down.
#include <cstdio>
#include <cstring>

#include "bgi/graphics.h"
#include "host/launcher/launcher.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "runtime/dosio.h"

namespace {

int wait_with_peek() {
    std::uint16_t start = peek(0x40, 0x6C);
    while (peek(0x40, 0x6C) == start) {
    }
    dos_printf("the tick moved from %u to %u\n", unsigned(start), unsigned(peek(0x40, 0x6C)));
    return 0;
}

int wait_for_alt() {
    while (!(peekb(0x40, 0x17) & 0x08)) {
    }
    dos_puts("ALT is down");
    return 0;
}

int spin_on_pointer() {
    volatile auto* ticks = static_cast<volatile std::uint16_t*>(MK_FP(0x40, 0x6C));
    std::uint16_t start = *ticks;
    while (*ticks == start) {
    }
    return 0;
}

int draw_then_wait_for_a_key() {
    delay(500);
    registerbgidriver(EGAVGA_driver);
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    delay(500);
    putpixel(100, 50, YELLOW);
    getch();
    closegraph();
    dos_puts("done");
    return 0;
}

int count_left_presses() {
    REGS r{};
    r.x.ax = 0;
    int86(0x33, &r, &r);
    int presses = 0;
    bool down = false;
    while (!kbhit()) {
        r.x.ax = 3;
        int86(0x33, &r, &r);
        const bool now_down = r.x.bx & 1;
        presses += now_down && !down;
        down = now_down;
    }
    getch();
    dos_printf("%d presses\n", presses);
    return 0;
}

struct Way {
    const char* name;
    int (*run)();
};
constexpr Way kWays[] = {{"peek", wait_with_peek},
                         {"shift", wait_for_alt},
                         {"pointer", spin_on_pointer},
                         {"draw", draw_then_wait_for_a_key},
                         {"clicks", count_left_presses}};

}  // namespace

int main(int argc, char** argv) {
    for (const Way& w : kWays)
        if (argc >= 2 && std::strcmp(argv[1], w.name) == 0) {
            argv[1] = argv[0];
            return host::run_program(argc - 1, argv + 1, w.run, "wait_program");
        }
    std::fprintf(stderr, "usage: %s peek|shift|pointer|draw|clicks [options]\n", argv[0]);
    return 64;
}
