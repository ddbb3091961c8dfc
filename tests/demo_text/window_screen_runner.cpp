// Runs one window, menu or video-BIOS screen of the demonstration on the
// emulated PC:
//   window_screen_runner SCREEN [emulator options...]
// with SCREEN one of welcome, tutorial, menu, summary, vidbios, interlude.
// The PC is left as the screens before it leave it (the mouse checked and
// locked, the cursor off; the interlude starts in graphics mode). When the
// screen returns, "screen returned" goes to standard output, with the key
// left waiting for the next screen if there is one ("next key 13"), and the
// program ends with exit code 0.
#include <cstdio>
#include <cstring>

#include "bgi/graphics.h"
#include "demo/demo.h"
#include "host/launcher/launcher.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "runtime/dosio.h"

namespace {

void interlude_from_graphics() {
    registerbgidriver(EGAVGA_driver);
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    thats_not_all();
}

struct Screen {
    const char* name;
    void (*run)();
};

const Screen kScreens[] = {
    {"welcome", welcome_screen}, {"tutorial", window_tutorial}, {"menu", menu_screen},
    {"summary", text_summary},   {"vidbios", vidbios_demo},     {"interlude", interlude_from_graphics},
};

const Screen* chosen = nullptr;

int run_chosen() {
    mouse_check();
    chosen->run();
    dos_puts("screen returned");
    if (kbhit()) dos_printf("next key %d\n", getch());
    dos_exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2)
        for (const auto& s : kScreens)
            if (std::strcmp(argv[1], s.name) == 0) chosen = &s;
    if (!chosen) {
        std::fprintf(stderr, "usage: %s welcome|tutorial|menu|summary|vidbios|interlude [options]\n", argv[0]);
        return 64;
    }
    argv[1] = argv[0];
    return host::run_program(argc - 1, argv + 1, run_chosen, "window_screen_runner");
}
