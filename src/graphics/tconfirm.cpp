#include "graphics/tconfirm.h"

#include <cstring>

#include "bgi/graphics.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"
#include "runtime/farheap.h"

namespace {

constexpr int kWidth = 200, kHeight = 60;
constexpr int16_t kNoChoice = 2, kOk = 1, kCancel = 0;
constexpr int kEnter = 13, kEsc = 27;

void wait_left_release() {
    do {
        the_mouse.update();
    } while (the_mouse.buttons & 1);
}

}  // namespace

Tconfirm::~Tconfirm() { farfree(saved); }

void Tconfirm::init(int16_t x_, int16_t y_, const char* text) {
    panel.init(x_, y_, kWidth, kHeight, SUNKEN, THICK);
    std::strncpy(prompt, text ? text : "", sizeof prompt - 1);
    prompt[sizeof prompt - 1] = '\0';
    ok.init(int16_t(x_ + 20), int16_t(y_ + 30), "  OK  ", 0);
    cancel.init(int16_t(x_ + 120), int16_t(y_ + 30), "CANCEL", 0);
    farfree(saved);
    saved = nullptr;
    result = kNoChoice;
    x = x_;
    y = y_;
}

void Tconfirm::draw() {
    // The panel draws its bevel with the pen in force.
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    bar(x, y, x + kWidth, y + kHeight);
    panel.show();
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setcolor(BLACK);
    outtextxy(x + 100, y + 15, prompt);
    ok.show();
    cancel.show();
}

// The button the press began on is the choice, wherever it is released.
void Tconfirm::take_mouse_choice() {
    if (!the_mouse.leftpressed()) return;
    Tgbutton* chosen = ok.inside() ? &ok : cancel.inside() ? &cancel : nullptr;
    if (!chosen) return;
    chosen->press();
    wait_left_release();
    chosen->show();
    result = chosen == &ok ? kOk : kCancel;
}

void Tconfirm::take_key_choice() {
    if (!kbhit()) return;
    int key = getch();
    if (key == 0) {
        getch();  // the second half of an extended key: no choice either
        return;
    }
    if (key == kEnter) result = kOk;
    if (key == kEsc) result = kCancel;
}

int16_t Tconfirm::run() {
    the_mouse.hide();
    const unsigned length = imagesize(x, y, x + kWidth, y + kHeight);
    saved = static_cast<uint8_t*>(farmalloc(length));
    if (saved) getimage(x, y, x + kWidth, y + kHeight, saved);
    draw();
    // Each pass takes the mouse, then a waiting key: a key typed while a
    // button was held is read in the same pass and has the last word.
    while (result == kNoChoice) {
        take_mouse_choice();
        take_key_choice();
    }
    if (saved) {
        the_mouse.hide();
        putimage(x, y, saved, COPY_PUT);
        farfree(saved);
        saved = nullptr;
    }
    the_mouse.show();
    return result;
}
