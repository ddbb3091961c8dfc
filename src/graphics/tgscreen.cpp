#include "graphics/tgscreen.h"

#include "bgi/graphics.h"
#include "graphics/tgraphic.h"
#include "mouse/tmouse.h"

namespace {

int16_t start_vga(int mode) {
    registerbgidriver(EGAVGA_driver);
    int driver = VGA;
    initgraph(&driver, &mode, "");
    ingraphics = 1;
    return 1;
}

int vga256_detect() {
    return 0;
}

}  // namespace

int16_t Tgscreen::vgahi() {
    return start_vga(VGAHI);
}

int16_t Tgscreen::vgamed() {
    return start_vga(VGAMED);
}

int16_t Tgscreen::vgalo() {
    return start_vga(VGALO);
}

int16_t Tgscreen::vga256() {
    int driver = installuserdriver("VGA256", vga256_detect);
    registerbgidriver(VGA256_driver);
    int mode = 0;
    initgraph(&driver, &mode, "");
    ingraphics = 1;
    return 1;
}

void Tgscreen::clear(int16_t colour) {
    setfillstyle(SOLID_FILL, colour);
    the_mouse.hide();
    bar(0, 0, getmaxx(), getmaxy());
    the_mouse.show();
}
