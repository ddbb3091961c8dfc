#include "graphics/tbitmap.h"

#include <cstring>

#include "bgi/graphics.h"
#include "console/console.h"
#include "graphics/image_file.h"
#include "mouse/tmouse.h"
#include "runtime/dosio.h"
#include "runtime/farheap.h"

namespace {

// A series of clicks ends this many ticks after its last press.
constexpr uint32_t kClickTicks = 9;

// The block's length fits the 16-bit size of the bitmap.
constexpr std::size_t kMaxBlock = formats::kMaxFileBlock;

void wait_left_release() {
    do {
        the_mouse.update();
    } while (the_mouse.buttons & 1);
}

}  // namespace

Tbitmap::~Tbitmap() { release(); }

void Tbitmap::release() {
    farfree(image);
    image = nullptr;
    size = 0;
}

void Tbitmap::init(int16_t x_, int16_t y_) {
    x = x_;
    y = y_;
    lastclick = int32_t(getticks());
    release();
    isshown = 0;
    clicks = 0;
}

int16_t Tbitmap::capture(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    release();
    unsigned length = imagesize(left, top, right, bottom);
    if (length == 0 || length > kMaxBlock) return 0;
    image = static_cast<uint8_t*>(farmalloc(length));
    if (!image) return 0;
    size = uint16_t(length);
    getimage(left, top, right, bottom, image);
    xextent = int16_t(right - left);
    yextent = int16_t(bottom - top);
    return 1;
}

void Tbitmap::load(const char* filename) {
    release();
    ImageBlock block = load_image_file(filename);
    if (!block) return;
    ImageShape shape = image_block_shape({block.get(), 4});
    std::size_t length = image_block_length(shape.width, shape.height, current_image_layout());
    image = static_cast<uint8_t*>(farmalloc(length));
    if (!image) return;
    std::memcpy(image, block.get(), length);
    size = uint16_t(length);
    xextent = int16_t(shape.width - 1);
    yextent = int16_t(shape.height - 1);
}

void Tbitmap::save(const char* filename) {
    if (!image) return;
    dos_writefile(filename, image, size);
}

void Tbitmap::put(int op) {
    if (!image) return;
    the_mouse.hide();
    putimage(x, y, image, op);
    the_mouse.show();
    isshown = 1;
}

void Tbitmap::show() { put(COPY_PUT); }
void Tbitmap::showxor() { put(XOR_PUT); }
void Tbitmap::showor() { put(OR_PUT); }
void Tbitmap::showand() { put(AND_PUT); }
void Tbitmap::shownot() { put(NOT_PUT); }

void Tbitmap::hide() {
    if (!isshown || !image) return;
    the_mouse.hide();
    putimage(x, y, image, XOR_PUT);
    the_mouse.show();
    isshown = 0;
}

void Tbitmap::move(int16_t x_, int16_t y_) {
    hide();
    setpos(x_, y_);
    show();
}

void Tbitmap::setpos(int16_t x_, int16_t y_) {
    x = x_;
    y = y_;
}

int16_t Tbitmap::inside() {
    int px = the_mouse.getx(), py = the_mouse.gety();
    return px > x && px < x + xextent && py > y && py < y + yextent;
}

int16_t Tbitmap::poll() {
    uint32_t now = getticks();
    if (!inside()) return 0;
    if (the_mouse.leftpressed()) {
        clicks = now > uint32_t(lastclick) + kClickTicks ? 1 : int16_t(clicks + 1);
        lastclick = int32_t(getticks());
        wait_left_release();
    }
    if (now > uint32_t(lastclick) + kClickTicks) {
        lastclick = int32_t(now);
        clicks = 0;
    }
    return 1;
}

int16_t Tbitmap::singleclick() { return poll() && clicks == 1; }

int16_t Tbitmap::doubleclick() {
    if (!poll() || clicks < 2) return 0;
    clicks = 0;
    return 1;
}
