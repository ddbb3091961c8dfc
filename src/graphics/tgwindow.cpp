#include "graphics/tgwindow.h"

#include <cstring>

#include "bgi/graphics.h"
#include "graphics/image_file.h"
#include "mouse/tmouse.h"
#include "runtime/dosio.h"
#include "runtime/farheap.h"

namespace {

constexpr int kFrameColour = RED;

// A background held in memory is a block below 32767 bytes that the far
// heap can still give.
bool back_fits(unsigned length) {
    return length > 0 && length < 32767 && length < farcoreleft();
}

// The name is built in 18 characters: the title, ".w" and the terminator.
constexpr std::size_t kMaxTitleName = 15;

// The characters of a DOS file name: no path, drive, wildcard, space or dot.
bool file_name_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::strchr("_-!#$%&'()@^`{}~", c) != nullptr;
}

}  // namespace

std::string gwindow_file_name(const char* title) {
    if (!title || !*title) return "";
    std::string name;
    for (const char* p = title; *p; ++p) {
        if (name.size() == kMaxTitleName || !file_name_char(*p)) return "";
        name += *p;
    }
    return name + ".w";
}

Tgwindow::Tgwindow(int16_t x_, int16_t y_, int16_t width_, int16_t height_, int16_t extra_, int16_t bodycolor_,
                   int16_t titlefg_, int16_t titlebg_, const char* title)
    : width(width_), height(height_), extra(extra_), bodycolor(bodycolor_), titlefg(titlefg_), titlebg(titlebg_) {
    x = x_;
    y = y_;
    std::strncpy(titletext, title ? title : "", sizeof titletext - 1);
    titletext[sizeof titletext - 1] = '\0';
    closebox.init(int16_t(x + 4), int16_t(y + 4), 15, 15, LIGHTGRAY);
}

Tgwindow::~Tgwindow() { release(); }

void Tgwindow::release() {
    farfree(back);
    back = nullptr;
}

std::string Tgwindow::backfile() const { return gwindow_file_name(titletext); }

void Tgwindow::drawwindow() {
    const int R = x + width, B = y + height;
    setwritemode(COPY_PUT);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setfillstyle(SOLID_FILL, bodycolor);
    bar(x, y, R, B);
    closebox.shade();
    setfillstyle(SOLID_FILL, titlebg);
    bar(x + 20, y + 4, R - 4, y + 19);
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setcolor(titlefg);
    outtextxy(x + width / 2 + 7, y + 13, titletext);
    // The frame: a two-pixel band between two black outlines, red in the
    // interleave pattern.
    setcolor(BLACK);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    rectangle(x, y, R, B);
    rectangle(x + 3, y + 3, R - 3, B - 3);
    setfillstyle(INTERLEAVE_FILL, kFrameColour);
    floodfill(x + 1, y + 1, BLACK);
}

bool Tgwindow::back_is_here() const {
    const ImageShape kept = image_block_shape({back, 4});
    return backx == x && backy == y && kept.width == width + 1 && kept.height == height + 1;
}

void Tgwindow::keep_back_place() {
    backx = x;
    backy = y;
}

void Tgwindow::show() {
    the_mouse.hide();
    if (back && back_is_here()) {
        // Already up with its background kept: keeping the window itself as
        // its background would lose the screen beneath.
        drawwindow();
        the_mouse.show();
        return;
    }
    if (back) {
        // Moved or resized since: the old place gets its screen back, as
        // the window's own move and resize do.
        putimage(backx, backy, back, COPY_PUT);
        release();
    }
    unsigned length = imagesize(x, y, x + width, y + height);
    if (back_fits(length)) back = static_cast<uint8_t*>(farmalloc(length));
    if (!back) {
        dos_putchar(7);
        paint();
        return;
    }
    getimage(x, y, x + width, y + height, back);
    keep_back_place();
    drawwindow();
    the_mouse.show();
}

void Tgwindow::paint() {
    the_mouse.hide();
    drawwindow();
    the_mouse.show();
}

void Tgwindow::hide() {
    the_mouse.hide();
    if (back || loadback()) {
        putimage(backx, backy, back, COPY_PUT);
        release();
    }
    the_mouse.show();
}

int16_t Tgwindow::saveback() {
    std::string name = backfile();
    if (!back || name.empty()) return 0;
    if (!dos_writefile(name.c_str(), back, imagesize(x, y, x + width, y + height))) return 0;
    release();
    return 1;
}

int16_t Tgwindow::loadback() {
    std::string name = backfile();
    if (name.empty()) return 0;
    ImageBlock block = load_image_file(name.c_str(), ImageShape{width + 1, height + 1});
    if (!block) return 0;
    unsigned length = imagesize(x, y, x + width, y + height);
    auto* memory = static_cast<uint8_t*>(farmalloc(length));
    if (!memory) return 0;
    std::memcpy(memory, block.get(), length);
    release();
    back = memory;
    keep_back_place();
    return 1;
}

int16_t Tgwindow::inclose() { return closebox.inside(); }

int16_t Tgwindow::incorner() {
    int px = the_mouse.getx(), py = the_mouse.gety();
    return px >= x + width - 4 && px <= x + width && py >= y + height - 4 && py <= y + height;
}

int16_t Tgwindow::intitle() {
    int px = the_mouse.getx(), py = the_mouse.gety();
    return px >= x + 20 && px <= x + width - 5 && py >= y + 5 && py <= y + 18;
}

// The dotted outline from (x, y), drawn and erased alike in XOR.
void Tgwindow::outline(int right, int bottom) { rectangle(x, y, right, bottom); }

void Tgwindow::move() {
    int a = the_mouse.getx(), b = the_mouse.gety();
    int c = x, d = y;
    the_mouse.hide();
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    setcolor(WHITE);
    setwritemode(XOR_PUT);
    auto band = [&] { rectangle(c, d, c + width, d + height); };
    band();
    while (the_mouse.leftpressed()) {
        int px = the_mouse.getx(), py = the_mouse.gety();
        if (px == a && py == b) continue;
        if (px != a) {
            band();
            c += px - a;
            band();
        }
        if (py != b) {
            band();
            d += py - b;
            band();
        }
        a = px;
        b = py;
    }
    band();
    setwritemode(COPY_PUT);
    hide();
    const int maxx = getmaxx(), maxy = getmaxy();
    x = int16_t(c < 1 ? 1 : c);
    if (x + width > maxx) x = int16_t(maxx - width - 1);
    y = int16_t(d < 1 ? 1 : d);
    if (y + height > maxy) y = int16_t(maxy - height - 1);
    closebox.relocate(int16_t(x + 4), int16_t(y + 4));
    show();
    the_mouse.show();
}

void Tgwindow::resize() {
    int a = the_mouse.getx(), b = the_mouse.gety();
    the_mouse.hide();
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    setcolor(WHITE);
    setwritemode(XOR_PUT);
    outline(a, b);
    const int maxx = getmaxx(), maxy = getmaxy();
    // The driver's x counts each pixel twice on a screen 320 pixels wide.
    const int per_pixel = maxx == 319 ? 2 : 1;
    the_mouse.xrange(int16_t((x + textwidth(titletext) + 30) * per_pixel), int16_t((maxx + 1) * per_pixel - 1));
    the_mouse.yrange(int16_t(y + 25), int16_t(maxy));
    while (the_mouse.leftpressed()) {
        int px = the_mouse.getx(), py = the_mouse.gety();
        if (px == a && py == b) continue;
        if (!back_fits(imagesize(x, y, px, py))) continue;
        outline(a, b);
        a = px;
        b = py;
        outline(a, b);
    }
    outline(a, b);
    setwritemode(COPY_PUT);
    hide();
    width = int16_t(a - x);
    height = int16_t(b - y);
    show();
    the_mouse.xrange(0, int16_t((maxx + 1) * per_pixel - 1));
    the_mouse.yrange(0, int16_t(maxy));
    the_mouse.show();
}
