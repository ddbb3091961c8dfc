#include "graphics/tpulldown.h"

#include <algorithm>
#include <cstring>

#include "bgi/graphics.h"
#include "console/console.h"
#include "graphics/image_file.h"
#include "mouse/tmouse.h"
#include "runtime/farheap.h"

namespace {

// The highlight block's size and where it is made on the hidden page.
constexpr int kBarW = 99, kBarH = 14;
constexpr int kBarLeft = 10, kBarTop = 10;

// True when drawing may go to page 1 without showing.
bool second_page() {
    setactivepage(1);
    return graphresult() == grOk;
}

}  // namespace

Tpulldown::~Tpulldown() {
    freeimages();  // the screen is left as it is
}

void Tpulldown::setup(int16_t nx, int16_t ny, int16_t ncount, const char (*table)[10], std::size_t entries) {
    x = nx;
    y = ny;
    width = kWidth;
    const int most = table ? int(std::min<std::size_t>(entries ? entries - 1 : 0, kMaxItems)) : 0;
    count = int16_t(std::clamp<int>(ncount, 0, most));
    height = int16_t(kBand * count);
    std::memset(items, 0, sizeof items);
    for (int i = 1; i <= count; ++i) std::memcpy(items[i], table[i], strnlen(table[i], kItemChars));
    choice = kNone;
    open = 0;
    freeimages();
}

void Tpulldown::freeimages() {
    farfree(under);
    farfree(bar);
    under = bar = nullptr;
}

// The 99x14 white block, made on page 1 so that nothing shows; a mode with
// one page gets it written straight into the block.
void Tpulldown::makebar() {
    const int right = kBarLeft + kBarW - 1, bottom = kBarTop + kBarH - 1;
    bar = farmalloc(imagesize(kBarLeft, kBarTop, right, bottom));
    if (!bar) return;
    if (second_page()) {
        setfillstyle(SOLID_FILL, WHITE);
        ::bar(kBarLeft, kBarTop, right, bottom);
        getimage(kBarLeft, kBarTop, right, bottom, bar);
        setactivepage(0);
        return;
    }
    // One page: a block of the mode's layout (the header from getimage),
    // every pixel white: all four plane bits set, or the byte 15.
    getimage(kBarLeft, kBarTop, right, bottom, bar);
    const ImageLayout layout = current_image_layout();
    const std::size_t data = formats::block_pixel_bytes(right - kBarLeft + 1, bottom - kBarTop + 1, layout);
    std::memset(static_cast<unsigned char*>(bar) + formats::kBlockHeader, layout == ImageLayout::Planes16 ? 0xFF : WHITE,
                data);
}

void Tpulldown::drawbox() {
    setfillstyle(SOLID_FILL, DARKGRAY);
    waitretrace();
    ::bar(x + 10, y + 10, x + width + 10, y + height + 10);
    setfillstyle(SOLID_FILL, WHITE);
    ::bar(x, y, x + width, y + height);
    setcolor(BLACK);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
    rectangle(x, y, x + width, y + height);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    for (int i = 1; i <= count; ++i) outtextxy(x + 5, y + kBand * (i - 1) + 4, items[i]);
}

bool Tpulldown::inbox(int px, int py) const {
    return px > x && px < x + width && py > y && py < y + height;
}

// The highlight goes to band k: off the band it was on, onto k.
void Tpulldown::movebar(int k) {
    choice = int16_t(k);
    if (!bar) return;
    the_mouse.hide();
    if (bardrawn) putimage(barx, bary, bar, XOR_PUT);
    barx = int16_t(x + 1);
    bary = int16_t(y + kBand * (k - 1) + 1);
    putimage(barx, bary, bar, XOR_PUT);
    bardrawn = true;
    the_mouse.show();
}

// While the left button alone is held: the band under the pointer, if any,
// gets the highlight. Boundary rows and the rows below band 10 change nothing.
void Tpulldown::track() {
    while (the_mouse.leftpressed()) {
        const int px = the_mouse.x, py = the_mouse.y;
        if (!inbox(px, py)) continue;
        const int d = py - y;
        if (d % kBand == 0) continue;
        const int k = d / kBand + 1;
        if (k <= kTracked && k != choice) movebar(k);
    }
}

int16_t Tpulldown::run() {
    freeimages();  // a run without its close: the images are made afresh
    open = 1;
    bardrawn = false;
    choice = kNone;
    makebar();

    the_mouse.hide();
    under = farmalloc(imagesize(x, y, x + width + 10, y + height + 10));
    if (!under) {
        // Nothing can be put back later, so nothing is drawn: the button
        // is still followed to its release, and nothing is chosen.
        the_mouse.show();
        while (the_mouse.leftpressed()) {
        }
        return kNone;
    }
    getimage(x, y, x + width + 10, y + height + 10, under);
    drawbox();
    barx = int16_t(x + 1);
    bary = int16_t(y + 1);
    the_mouse.show();

    track();
    the_mouse.update();
    return inbox(the_mouse.x, the_mouse.y) ? choice : kNone;
}

void Tpulldown::close() {
    open = 0;
    the_mouse.hide();
    if (under) {
        waitretrace();
        putimage(x, y, under, COPY_PUT);
    }
    freeimages();
    choice = kNone;
    the_mouse.show();
}
