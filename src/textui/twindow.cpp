#include "textui/twindow.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "console/console.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"
#include "runtime/dos.h"

namespace {

constexpr int kRows = 25;

struct FrameChars {
    uint8_t topleft, horizontal, topright, vertical, bottomleft, bottomright, lefttitle, righttitle;
};
constexpr FrameChars kSingleFrame{0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9, 0xB4, 0xC3};
constexpr FrameChars kDoubleFrame{0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC, 0xB5, 0xC6};

struct DividerChars {
    uint8_t line, start, end;
};
// [orientation][divider style][window style]
constexpr DividerChars kDividers[2][2][2] = {
    {{{0xC4, 0xC3, 0xB4}, {0xC4, 0xC7, 0xB6}}, {{0xCD, 0xC6, 0xB5}, {0xCD, 0xCC, 0xB9}}},
    {{{0xB3, 0xC2, 0xC1}, {0xB3, 0xD1, 0xCF}}, {{0xBA, 0xD2, 0xD0}, {0xBA, 0xCB, 0xCA}}},
};

// Direct writes into the text screen, addressed with the row length of the
// screen the console reports (which follows a mode set through the BIOS, so a
// 40-column screen gets 40-cell rows). Cells off the screen are skipped.
class ScreenCells {
public:
    ScreenCells() {
        text_info ti;
        gettextinfo(&ti);
        width_ = std::clamp<int>(ti.screenwidth, 1, 80);
        screen_ = textscreen();
    }
    void put(int x, int y, uint8_t ch, uint8_t attr) {
        if (uint8_t* cell = at(x, y)) {
            cell[0] = ch;
            cell[1] = attr;
        }
    }
    void put_attr(int x, int y, uint8_t attr) {
        if (uint8_t* cell = at(x, y)) cell[1] = attr;
    }

private:
    uint8_t* at(int x, int y) {
        if (x < 1 || x > width_ || y < 1 || y > kRows) return nullptr;
        return screen_ + ((y - 1) * width_ + (x - 1)) * 2;
    }
    int width_;
    uint8_t* screen_;
};

// Waits until the vertical retrace that has begun is over, so that the next
// wait for a retrace waits for the next display frame.
void wait_retrace_end() {
    while (inportb(0x3DA) & 0x08) {
    }
}

}  // namespace

void Twindow::init(int16_t x1_, int16_t y1_, int16_t x2_, int16_t y2_, int16_t fg_, int16_t bg_,
                   int16_t shadow, int16_t shadowattr_) {
    x1 = x1_;
    y1 = y1_;
    x2 = x2_;
    y2 = y2_;
    fg = fg_;
    bg = bg_;
    hasshadow = shadow ? 1 : 0;
    shadowattr = shadowattr_;
    titletext[0] = '\0';
    titled = 0;
    borderstyle = SINGLE;
    visible = 0;
    if (hasshadow)
        savesize = uint16_t((y2 - y1 + 2) * (x2 - x1 + 3) * 2);
    else
        savesize = uint16_t((y2 - y1 + 1) * (x2 - x1 + 1) * 2);
}

// A title longer than 15 characters keeps its first 15.
void Twindow::title(const char* text) {
    std::size_t n = text ? strnlen(text, sizeof titletext - 1) : 0;
    std::memcpy(titletext, text ? text : "", n);
    titletext[n] = '\0';
    titled = n > 0 ? 1 : 0;
}

void Twindow::border() {
    const FrameChars& c = borderstyle == DOUBLE ? kDoubleFrame : kSingleFrame;
    const uint8_t attr = uint8_t(bg * 16 + fg);
    const uint8_t shadow = uint8_t(shadowattr);
    ScreenCells screen;

    // Top edge, with the title set into it; the title never runs past the
    // right corner.
    screen.put(x1, y1, c.topleft, attr);
    int x = x1 + 1;
    if (titled) {
        const int len = int(std::strlen(titletext));
        for (; x <= x1 + 3 && x < x2; ++x) screen.put(x, y1, c.horizontal, attr);
        if (x < x2) screen.put(x++, y1, c.lefttitle, attr);
        for (int i = 0; i < len && x < x2; ++i) screen.put(x++, y1, uint8_t(titletext[i]), attr);
        if (x < x2) screen.put(x++, y1, c.righttitle, attr);
    }
    for (; x < x2; ++x) screen.put(x, y1, c.horizontal, attr);
    screen.put(x2, y1, c.topright, attr);

    for (int y = y1 + 1; y < y2; ++y) {
        if (hasshadow) {
            screen.put_attr(x1 - 2, y, shadow);
            screen.put_attr(x1 - 1, y, shadow);
        }
        screen.put(x1, y, c.vertical, attr);
        screen.put(x2, y, c.vertical, attr);
    }

    if (hasshadow) {
        screen.put_attr(x1 - 2, y2, shadow);
        screen.put_attr(x1 - 1, y2, shadow);
    }
    screen.put(x1, y2, c.bottomleft, attr);
    for (x = x1 + 1; x < x2; ++x) screen.put(x, y2, c.horizontal, attr);
    screen.put(x2, y2, c.bottomright, attr);

    if (hasshadow)
        for (x = x1 - 2; x <= x2 - 2; ++x) screen.put_attr(x, y2 + 1, shadow);
}

void Twindow::fill() {
    text_info saved;
    gettextinfo(&saved);
    const int w = screenwidth();
    const int left = std::max(x1 + 1, 1), right = std::min(x2 - 1, w);
    const int top = std::max(y1 + 1, 1), bottom = std::min(y2 - 1, kRows);
    textbackground(bg);
    waitretrace();
    if (left <= right && top <= bottom) {
        window(left, top, right, bottom);
        clrscr();
        window(saved.winleft, saved.wintop, saved.winright, saved.winbottom);
    }
}

Twindow::Area Twindow::covered_area() const {
    Area a;
    a.left = std::max(hasshadow ? x1 - 2 : int(x1), 1);
    a.top = std::max(int(y1), 1);
    a.right = std::min(int(x2), int(screenwidth()));
    a.bottom = std::min(hasshadow ? y2 + 1 : int(y2), kRows);
    return a;
}

bool Twindow::obtain_buffer() {
    const std::size_t need = std::size_t(covered_area().cells()) * 2;
    if (savebuf && bufsize_ == need) return true;
    savebuf.reset();
    bufsize_ = 0;
    saved_ = Area{};
    if (need == 0) return false;
    savebuf.reset(new (std::nothrow) uint8_t[need]);
    if (!savebuf) return false;
    bufsize_ = need;
    return true;
}

// Without a buffer the window is still drawn, but a later hide() cannot put
// the screen back and leaves it as it is.
void Twindow::save_screen() {
    saved_ = Area{};
    if (!obtain_buffer()) return;
    const Area a = covered_area();
    if (gettext(a.left, a.top, a.right, a.bottom, savebuf.get())) saved_ = a;
}

void Twindow::show() {
    the_mouse.hide();
    save_screen();
    fill();
    border();
    visible = 1;
    the_mouse.show();
}

void Twindow::zoom() {
    the_mouse.hide();
    save_screen();
    const int16_t X1 = x1, X2 = x2;
    int n = (X2 - X1) / 2 - 2;
    if (n < 0) n = 0;
    for (; n >= 0; --n) {
        x1 = int16_t(X1 + n);
        x2 = int16_t(X2 - n);
        fill();
        border();
        // One step a display frame: let this retrace pass before the next
        // step waits for one.
        if (n > 0) wait_retrace_end();
    }
    x1 = X1;
    x2 = X2;
    visible = 1;
    the_mouse.show();
}

// On a window never shown (no saved area) the screen is left alone.
void Twindow::hide() {
    the_mouse.hide();
    waitretrace();
    if (savebuf && !saved_.empty())
        puttext(saved_.left, saved_.top, saved_.right, saved_.bottom, savebuf.get());
    visible = 0;
    the_mouse.show();
}

void Twindow::wprint(int16_t x, int16_t y, int16_t fg_, int16_t bg_, const char* text) {
    if (!text) return;
    the_mouse.hide();
    printxy(int16_t(x1 + x), int16_t(y1 + y), fg_, bg_, text);
    the_mouse.show();
}

void Twindow::wprintc(int16_t row, int16_t fg_, int16_t bg_, const char* text) {
    if (!text) return;
    const int len = int(std::strlen(text));
    const int col = x1 + (x2 - x1) / 2 - len / 2;
    the_mouse.hide();
    printxy(int16_t(col), int16_t(y1 + row), fg_, bg_, text);
    the_mouse.show();
}

void Twindow::divider(int16_t orientation, int16_t style, int16_t position) {
    if (orientation != HOR && orientation != VER) return;
    const DividerChars& d = kDividers[orientation][style ? 1 : 0][borderstyle ? 1 : 0];
    const int w = screenwidth();
    auto put = [&](int x, int y, uint8_t ch) {
        if (x >= 1 && x <= w && y >= 1 && y <= kRows)
            printfxy(int16_t(x), int16_t(y), int16_t(fg), int16_t(bg), "%c", ch);
    };
    the_mouse.hide();
    if (orientation == HOR) {
        const int y = y1 + position;
        put(x1, y, d.start);
        for (int x = x1 + 1; x < x2; ++x) put(x, y, d.line);
        put(x2, y, d.end);
    } else {
        const int x = x1 + position;
        put(x, y1, d.start);
        for (int y = y1 + 1; y < y2; ++y) put(x, y, d.line);
        put(x, y2, d.end);
    }
    the_mouse.show();
}

void Twindow::setfg(int16_t c) {
    fg = c;
    the_mouse.hide();
    border();
    the_mouse.show();
}

void Twindow::setbg(int16_t c) {
    bg = c;
    the_mouse.hide();
    fill();
    the_mouse.show();
}
