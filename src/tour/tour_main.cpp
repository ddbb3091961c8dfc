// The tour's main routine: the mouse and the graphics mode it needs, the
// music for the whole tour, its screens in turn, and the question before it
// ends.
#include <filesystem>
#include <string>

#include "bgi/graphics.h"
#include "graphics/tconfirm.h"
#include "graphics/tgscreen.h"
#include "graphics/tgwindow.h"
#include "mouse/tmouse.h"
#include "runtime/dosio.h"
#include "sound/soundq.h"
#include "tour/tour.h"
#include "tour/tour_music.h"

bool confirm_quit() {
    Tconfirm dialog;
    dialog.init(220, 200, "Leave the tour?");
    return dialog.run() == 1;
}

namespace {

// A file of the tour's that the drive holds already (someone else's, since
// the tour removes its own), or nullptr.
const char* file_in_the_way() {
    const std::string window_file = gwindow_file_name(kMusicWindowTitle);
    static std::string found;
    for (const std::string& name : {std::string(kTourBitmapFile), window_file}) {
        const std::string path = dos_path(name.c_str());
        std::error_code ec;
        if (path.empty() || std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return (found = name).c_str();
    }
    return nullptr;
}

}  // namespace

int tour_main() {
    if (const char* name = file_in_the_way()) {
        dos_printf("The tour writes %s as it goes and removes it at its end; this folder has one already.\n"
                   "Run the tour in another folder (or without --data-dir).\n",
                   name);
        return 1;
    }
    if (the_mouse.reset() == 0) {
        dos_puts("The tour needs a mouse driver.");
        return 1;
    }
    Tgscreen().vgahi();
    if (int error = graphresult(); error != grOk) {
        dos_printf("The tour needs a VGA display: %s\n", grapherrormsg(error));
        return 1;
    }
    SoundQ queue;
    TourMusic music(queue);
    music.play();

    TourStep (*const screens[])(TourMusic&) = {windows_screen, bitmaps_screen, choices_screen};
    constexpr int kScreens = sizeof screens / sizeof screens[0];
    for (int i = 0;;) {
        TourStep step = screens[i](music);
        if (step == TourStep::Next && i + 1 < kScreens) {
            ++i;
            continue;
        }
        if (confirm_quit()) break;
        if (step == TourStep::Next) i = 0;  // round again from the first screen
    }

    music.stop();
    the_mouse.hide();
    closegraph();
    dos_remove(kTourBitmapFile);
    dos_remove(gwindow_file_name(kMusicWindowTitle).c_str());
    dos_puts("Thank you for taking the Brixtanola tour.");
    return 0;
}
