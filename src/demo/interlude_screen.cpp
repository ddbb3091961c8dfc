// The interlude of the graphics half: back in text mode, a list of what
// else the library does.
#include "bgi/graphics.h"
#include "console/console.h"
#include "demo/demo.h"
#include "demo/text_prompts.h"
#include "textui/twindow.h"

namespace {

constexpr const char* kMore[] = {
    "This demo can hardly describe all of the features and power",
    "of the Brixtanola library.  There simply is not time to show",
    "you every class it holds.  There is SoundQ, for one, which",
    "plays music in the background while your program goes on",
    "with its work in the foreground.  There is fast, snow-free",
    "screen output for every kind of display.  There are bitmaps",
    "that capture, store, load and move any part of the screen.",
    "There is support for the 256-colour graphics modes, with",
    "editors for your own button, icon and bitmap images.",
    "",
    "And every one of these objects is as easy to use as the",
    "ones you have already seen.",
    "",
    "Don't wait another day: get the complete Brixtanola library",
    "from Tamberlyn now, and put all of its power to work for you!",
};

}  // namespace

void thats_not_all() {
    restorecrtmode();  // the text mode that was active before graphics
    waitticks(18);
    cursoroff();

    Twindow more;
    more.init(5, 1, 76, 23, 15, 1, 0, 0);
    more.show();
    more.divider(HOR, DOUBLE, 2);
    more.wprintc(1, 14, 1, "That's not all...");
    for (int i = 0; i < 15; ++i) printc(int16_t(5 + i), 15, 1, kMore[i]);
    waitticks(144);
    printc(21, 143, 1, "Press any key...");
    flushkeys();
    read_any_key();
    flushkeys();
}
