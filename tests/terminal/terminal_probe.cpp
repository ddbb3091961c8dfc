// A small DOS program on the terminal host, for the tests that drive a real
// terminal (tmux): it shows the keys and the mouse it is given, and ends on
// ESC (exit 0), on 'x' (exit 3 through DOS), or crashes on 'q'; 'g' shows a
// graphics page and 't' comes back to text; the left button's presses are
// counted as a program that polls the buttons sees them; 'u' throws an exception nobody
// catches; 'e' calls exit(5) past everything.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "console/console.h"
#include "host/terminal/terminal_host.h"
#include "pc/machine.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "runtime/dosio.h"

namespace {

void show_mouse_state() {
    static int presses = 0, last = 0;
    REGS r{};
    r.x.ax = 3;
    int86(0x33, &r, &r);
    presses += (r.x.bx & 1) && !(last & 1);
    last = r.x.bx;
    printfxy(1, 8, 15, 1, "mouse %3d %3d buttons %d presses %d   ", r.x.cx, r.x.dx, r.x.bx, presses);
    // ALT is held for a moment only: its presses are counted too, so that a
    // reader that looks now and then does not miss one.
    static int alt_presses = 0, alt_was = 0;
    const int alt = altdown() ? 1 : 0;
    alt_presses += alt && !alt_was;
    alt_was = alt;
    printfxy(1, 9, 15, 1, "alt %d ctrl %d alt presses %d   ", alt, ctrldown() ? 1 : 0, alt_presses);
}

void set_mode(std::uint8_t mode) {
    REGS r{};
    r.x.ax = mode;
    int86(0x10, &r, &r);
}

// 640x480 in 16 colours: four bands of colour.
void show_graphics() {
    set_mode(0x12);
    std::uint8_t* page = pc::machine().vga.page(0);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) page[y * 640 + x] = std::uint8_t(y < 240 ? (x < 320 ? 1 : 4) : (x < 320 ? 2 : 14));
}

void draw_text_screen() {
    fillscreen(' ', 7, 1);
    printc(1, 14, 1, "Terminal probe");
    printxy(1, 3, 15, 1, "\xC9\xCD\xCD\xBB \xB0\xB1\xB2\xDB \x01\x02\x03");
    printxy(1, 5, 15 + 128, 4, "blinking");
}

int probe() {
    std::fprintf(stderr, "probe wrote to stderr\n");  // shown once the terminal is restored
    draw_text_screen();
    REGS r{};
    r.x.ax = 1;  // show the pointer
    int86(0x33, &r, &r);
    int count = 0;
    for (;;) {
        if (kbhit()) {
            int k = getch();
            int k2 = k == 0 ? getch() : 0;
            printfxy(1, 7, 15, 1, "key %3d %3d count %d   ", k, k2, ++count);
            if (k == 27) break;
            if (k == 'x') {
                dos_puts("probe exit through DOS");
                dos_exit(3);
            }
            if (k == 'g') show_graphics();
            if (k == 'u') throw std::runtime_error("probe exception");
            if (k == 'e') {
                dos_puts("probe calls exit");
                std::exit(5);
            }
            if (k == 't') {
                set_mode(0x03);
                draw_text_screen();
            }
            if (k == 'q') {
                // A crash, for the test that the terminal survives one: the
                // fault's signal itself, which no sanitizer takes for a fault
                // of its own to report.
                std::raise(SIGSEGV);
            }
        }
        show_mouse_state();
    }
    dos_puts("probe done");
    return 0;
}

}  // namespace

int main() {
    std::string error;
    host::HostOptions options;
    auto host = host::make_terminal_host(options, 1.0, error);
    if (!host) {
        std::fprintf(stderr, "terminal_probe: %s\n", error.c_str());
        return 2;
    }
    pc::Config config;
    config.time = pc::TimeMode::Real;
    int code = 0;
    {
        pc::Machine m(config, host.get());
        dos_startup();
        try {
            code = probe();
        } catch (const pc::ProgramExit& e) {
            code = e.code;
        }
    }
    host.reset();
    return code;
}
