// Runs one input-object screen of the demonstration on the emulated PC:
//   input_screen_runner SCREEN [emulator options...]
// with SCREEN one of features, strings, buttons, checkboxes, form. The PC is
// left as the screens before it leave it (the mouse checked and locked, the
// cursor off; before the overview, an ENTER pushed back; before the form,
// the shaded screen). When the screen returns, "screen returned" goes to
// standard output and the program ends with exit code 0.
#include <cstdio>
#include <cstring>

#include "demo/demo.h"
#include "demo/screen_fills.h"
#include "host/launcher/launcher.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "runtime/dosio.h"

namespace {

struct Screen {
    const char* name;
    void (*run)();
    void (*before)();
};

void nothing() {}
void enter_pushed_back() { ungetch(13); }

const Screen kScreens[] = {
    {"features", features_screen, enter_pushed_back},
    {"strings", strings_screen, nothing},
    {"buttons", buttons_screen, nothing},
    {"checkboxes", checkboxes_screen, nothing},
    {"form", form_screen, fill_with_shade},
};

const Screen* chosen = nullptr;

int run_chosen() {
    mouse_check();
    chosen->before();
    chosen->run();
    dos_puts("screen returned");
    dos_exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2)
        for (const auto& s : kScreens)
            if (std::strcmp(argv[1], s.name) == 0) chosen = &s;
    if (!chosen) {
        std::fprintf(stderr, "usage: %s features|strings|buttons|checkboxes|form [options]\n", argv[0]);
        return 64;
    }
    argv[1] = argv[0];
    return host::run_program(argc - 1, argv + 1, run_chosen, "input_screen_runner");
}
