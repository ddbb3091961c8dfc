// Panels and frames: the six looks, one row at a time.
#include "bgi/graphics.h"
#include "console/console.h"
#include "demo/demo.h"
#include "demo/graphics_screens.h"
#include "graphics/tpanel.h"
#include "mouse/tmouse.h"
#include "runtime/dos.h"

namespace {
constexpr const char* kProse[] = {
    "Panels offer an attractive way to partition the graphics screen.",
    "The Brixtanola library gives you panels raised above the screen",
    "or sunk into it, with thick or thin edges, and frames of both.",
};
}  // namespace

void panels_screen() {
    clear_work_area();
    Tframe around;
    around.init(10, 10, int16_t(getmaxx() - 20), 70, THICK);
    around.show();
    headings(25, kProse);
    delay(2000);
    heading(90, "THICK STYLES                               THIN STYLES");

    Tpanel sunk_thick, sunk_thin, raised_thick, raised_thin;
    sunk_thick.init(50, 105, 200, 100, SUNKEN, THICK);
    sunk_thick.show();
    sunk_thin.init(390, 105, 200, 100, SUNKEN, THIN);
    sunk_thin.show();
    delay(1000);
    raised_thick.init(50, 220, 200, 100, RAISED, THICK);
    raised_thick.show();
    raised_thin.init(390, 220, 200, 100, RAISED, THIN);
    raised_thin.show();
    delay(1000);
    Tframe frame_thick, frame_thin;
    frame_thick.init(50, 335, 200, 100, THICK);
    frame_thick.show();
    frame_thin.init(390, 335, 200, 100, THIN);
    frame_thin.show();

    the_mouse.show();
    flushkeys();
    continue_wait();
}
