#include "graphics/tgbutton.h"

#include <cstdio>
#include <cstring>

#include "bgi/graphics.h"
#include "mouse/tmouse.h"

namespace {

constexpr int kFace = LIGHTGRAY, kHighlight = WHITE, kShadow = DARKGRAY;

// At most `max` characters of `text` into `out`, which holds max + 1.
void copy_cut(char* out, const char* text, std::size_t max) {
    std::size_t n = text ? strnlen(text, max) : 0;
    std::memcpy(out, text ? text : "", n);
    out[n] = '\0';
}

void face_settings() {
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    setfillstyle(SOLID_FILL, kFace);
}

}  // namespace

void Tgbutton::init(int16_t x_, int16_t y_, const char* text, int16_t isimage_) {
    viewporttype vp;
    getviewsettings(&vp);
    view = {int16_t(vp.left), int16_t(vp.top), int16_t(vp.right), int16_t(vp.bottom), int16_t(vp.clip)};
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    place(x_, y_);
    enabled = 1;
    isimage = isimage_;
    picture.reset();
    label[0] = '\0';
    if (isimage) {
        width = 24;
        height = getmaxx() == 639 ? 24 : 20;
        load_face(text);
    } else {
        copy_cut(label, text, sizeof label - 1);
        width = int16_t(textwidth(label) + 10);
        height = int16_t(textheight("H") + 12);
    }
}

void Tgbutton::load_face(const char* base) {
    char name[14] = {};
    copy_cut(name, base, 8);
    std::strcat(name, ".btn");
    DosFile file = open_dos_file(name);
    if (!file) return;
    picture = read_first_image(file.get(), formats::Kind::Button);
}

void Tgbutton::draw_content(int dx) {
    if (isimage) {
        if (picture) putimage(x + 2 + dx, y + 2 + dx, picture.get(), COPY_PUT);
        return;
    }
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setcolor(BLACK);
    outtextxy(x + width - width / 2 + dx, y + height - height / 2 + dx, label);
}

void Tgbutton::show() {
    const int R = x + width - 1, B = y + height - 1;
    face_settings();
    the_mouse.hide();
    bar(x + 2, y + 2, R - 2, B - 2);
    draw_content(0);
    setcolor(kHighlight);
    line(x, y, R, y);
    line(x, y, x, B);
    line(x, B, x + 1, B - 1);
    line(x + 1, B - 1, x + 1, y + 1);
    line(x + 1, y + 1, R, y + 1);
    line(R, y + 1, R, y);
    setfillstyle(SOLID_FILL, kHighlight);
    floodfill(x + 4, y + 1, kHighlight);
    setcolor(kShadow);
    line(x, B, R, B);
    line(R, B, R, y);
    line(R, y, R - 1, y + 1);
    line(R - 1, y + 1, R - 1, B - 1);
    line(R - 1, B - 1, x + 1, B - 1);
    line(x + 2, B - 1, x, B);
    setfillstyle(SOLID_FILL, kShadow);
    floodfill(x + 4, B - 1, kShadow);
    the_mouse.show();
}

void Tgbutton::press() {
    const int R = x + width - 1, B = y + height - 1;
    face_settings();
    the_mouse.hide();
    bar(x + 2, y + 2, R - 1, B - 1);
    draw_content(1);
    setcolor(BLACK);
    line(x, y, R, y);
    setcolor(kShadow);
    line(x + 1, y + 1, R, y + 1);
    setcolor(BLACK);
    line(x, y + 1, x, B);
    setcolor(kShadow);
    line(x + 1, y + 1, x + 1, B);
    line(x + 1, B, R, B);
    line(R, y + 1, R, B);
    the_mouse.show();
}

int16_t Tgbutton::inside() {
    int mx = the_mouse.getx(), my = the_mouse.gety();
    return mx >= x && mx <= x + width - 2 && my >= y && my <= y + height - 2;
}

int16_t Tgbutton::clicked() {
    if (!the_mouse.leftpressed()) return 0;
    int16_t was_inside = inside();
    do {
        the_mouse.update();
    } while (the_mouse.buttons & 1);
    return was_inside;
}
