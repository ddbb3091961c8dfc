#include "textui/tbutton.h"

#include <cstring>

#include "console/console.h"
#include "mouse/tmouse.h"
#include "textui/mousecell.h"
#include "textui/rowprint.h"

namespace {
constexpr char kFullBlock = char(219), kLowerHalf = char(220), kUpperHalf = char(223);
constexpr int16_t kGreen = 2, kGrey = 7, kBlack = 0, kYellow = 14;
}  // namespace

Tbutton::Tbutton(int16_t nx, int16_t ny, const char* text, int16_t nhot)
    : x(nx), y(ny), hot(nhot) {
    std::memset(label, 0, sizeof label);
    if (!text) text = "";
    std::strncpy(label, text, kMaxLabel);
    width = uint16_t(std::strlen(label) + 2);
    std::memset(face, kFullBlock, width);
    face[width] = '\0';
    std::memset(shadow, kUpperHalf, width);
    shadow[width] = '\0';
}

void Tbutton::show(int16_t bg) {
    const char right_shadow[2] = {kLowerHalf, '\0'};
    the_mouse.hide();
    waitretrace();
    rowprint(int16_t(x + 1), y, bg, kBlack, face);    // wipes a pressed image
    rowprint(x, y, kGreen, bg, face);
    rowprint(int16_t(x + width), y, kGrey, bg, right_shadow);
    rowprint(int16_t(x + 1), int16_t(y + 1), kGrey, bg, shadow);
    rowprint(int16_t(x + 1), y, kBlack, kGreen, label);
    if (hot < width) cellattr(int16_t(x + hot), y, kYellow, kGreen);
    pressed = 0;
    the_mouse.show();
}

void Tbutton::press(int16_t bg) {
    the_mouse.hide();
    waitretrace();
    rowprint(x, y, bg, bg, face);
    rowprint(int16_t(x + 1), int16_t(y + 1), bg, bg, shadow);
    rowprint(int16_t(x + 1), y, kGreen, bg, face);  // moved one cell right, over the shadow
    rowprint(int16_t(x + 2), y, kBlack, kGreen, label);
    pressed = 1;
    the_mouse.show();
}

int Tbutton::mousein() { return mouseon(y, x, int16_t(x + width - 1)); }
