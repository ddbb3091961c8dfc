#include "graphics/tgraphic.h"

#include "bgi/graphics.h"
#include "mouse/tmouse.h"

Tgraphic::Tgraphic() {
    viewporttype vp;
    getviewsettings(&vp);
    view = {int16_t(vp.left), int16_t(vp.top), int16_t(vp.right), int16_t(vp.bottom), int16_t(vp.clip)};
}

void Tgraphic::draw() {
    the_mouse.hide();
    putpixel(x, y, pen);
    the_mouse.show();
}

void Tgraphic::place(int16_t dx, int16_t dy) {
    x = int16_t(dx + view.left);
    y = int16_t(dy + view.top);
}

void Tgraphic::erase() {
    // The background colour is taken up and put back at once: erasing a
    // bare point leaves it on the screen.
    int16_t saved = pen;
    pen = int16_t(getbkcolor());
    pen = saved;
}

void Tgraphic::init(int16_t dx, int16_t dy, int16_t colour) {
    place(dx, dy);
    pen = colour;
}

void Tgraphic::restoreview() {
    setviewport(view.left, view.top, view.right, view.bottom, view.clip);
}

void Tgraphic::relocate(int16_t dx, int16_t dy) {
    erase();
    place(dx, dy);
}
