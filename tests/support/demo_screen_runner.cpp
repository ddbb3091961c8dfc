// Runs one screen of the demonstration on the emulated PC:
//   demo_screen_runner SCREEN [emulator options...]
// The PC is left as the screens before it leave it: the mouse checked and
// locked, the cursor off; before the overview an ENTER pushed back, before
// the form the shaded screen; the interlude starts in graphics mode. When
// the screen returns, "screen returned" goes to standard output, with the
// key left waiting for the next screen if there is one ("next key 13"), and
// the program ends with exit code 0.
#include <cstdio>
#include <cstring>
#include <string>

#include "bgi/graphics.h"
#include "demo/demo.h"
#include "demo/graphics_screens.h"
#include "graphics/tpanel.h"
#include "demo/screen_fills.h"
#include "host/launcher/launcher.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "runtime/dosio.h"

namespace {

void nothing() {}
void enter_pushed_back() { ungetch(13); }

// The graphics screens start on the title screen's picture, its wait
// answered by a key pushed back.
Tframe title;
Tpanel status;
void after_graphics_title() {
    graphics_setup();
    ungetch(13);
    graphics_title_screen(title, status);
}
void graphics_title() {
    graphics_setup();
    graphics_title_screen(title, status);
}

void interlude_from_graphics() {
    registerbgidriver(EGAVGA_driver);
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    thats_not_all();
}

struct Screen {
    const char* name;
    void (*run)();
    void (*before)();
};

const Screen kScreens[] = {
    {"welcome", welcome_screen, nothing},
    {"tutorial", window_tutorial, nothing},
    {"menu", menu_screen, nothing},
    {"summary", text_summary, nothing},
    {"vidbios", vidbios_demo, nothing},
    {"interlude", interlude_from_graphics, nothing},
    {"features", features_screen, enter_pushed_back},
    {"strings", strings_screen, nothing},
    {"buttons", buttons_screen, nothing},
    {"checkboxes", checkboxes_screen, nothing},
    {"form", form_screen, fill_with_shade},
    {"graphics", graphics_demo, nothing},
    {"g_title", graphics_title, nothing},
    {"g_buttons", text_buttons_screen, after_graphics_title},
    {"g_images", image_buttons_screen, after_graphics_title},
    {"g_icons", icons_screen, after_graphics_title},
    {"g_anim", animated_icon_screen, after_graphics_title},
    {"g_panels", panels_screen, after_graphics_title},
    {"g_pulldown", pulldown_screen, after_graphics_title},
    {"g_input", text_input_screen, after_graphics_title},
    {"g_pointers", pointers_screen, after_graphics_title},
    {"g_closing", graphics_closing, after_graphics_title},
};

const Screen* chosen = nullptr;

int run_chosen() {
    mouse_check();
    chosen->before();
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
        std::string names;
        for (const auto& s : kScreens) names += (names.empty() ? "" : "|") + std::string(s.name);
        std::fprintf(stderr, "usage: %s %s [options]\n", argv[0], names.c_str());
        return 64;
    }
    argv[1] = argv[0];
    return host::run_program(argc - 1, argv + 1, run_chosen, "demo_screen_runner");
}
