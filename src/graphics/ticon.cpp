#include "graphics/ticon.h"

#include <cstring>

#include "bgi/graphics.h"
#include "console/console.h"
#include "mouse/tmouse.h"
#include "pc/machine.h"
#include "runtime/dosio.h"

namespace {

bool wide_screen() { return getmaxx() == 639; }

// The pen of the thin black frame around a picture.
void frame_pen() {
    setcolor(BLACK);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setwritemode(COPY_PUT);
}

// `base` cut to `max` characters, then ".icn", into `name`.
void icon_file_name(char* name, const char* base, std::size_t max) {
    std::size_t n = base ? strnlen(base, max) : 0;
    std::memcpy(name, base ? base : "", n);
    std::memcpy(name + n, ".icn", 5);
}

// The stepping state of cycle() or bounce(): the program's, one set each.
// It starts afresh on a new machine, as a program's statics would.
struct Stepping {
    bool started = false;
    std::uint32_t last_step = 0;
    int16_t index = 0;
    bool forward = true;

    // True when `delay` ticks have passed since the last step.
    bool due(int16_t delay) {
        if (!started) {
            started = true;
            last_step = getticks();
        }
        now = getticks();
        return std::int64_t(now) >= std::int64_t(last_step) + delay;
    }
    void stepped() { last_step = now; }

    std::uint32_t now = 0;
};

Stepping cycling, bouncing;

void start_stepping() { cycling = bouncing = Stepping{}; }
const bool stepping_reset = pc::on_power_on(start_stepping);

}  // namespace

std::vector<ImageBlock> icon_frames(std::span<const std::uint8_t> file, ImageLayout layout, int max) {
    std::vector<ImageBlock> frames;
    const formats::FileBlocks found = formats::find_blocks(file, formats::Kind::Icon, layout);
    for (const formats::Block& b : found.blocks) {
        if (int(frames.size()) >= max) break;
        ImageBlock block = take_image_block(file.subspan(b.offset, b.length), layout, formats::kIconShape);
        if (!block) break;
        frames.push_back(std::move(block));
    }
    return frames;
}

// ---- Ticon -------------------------------------------------------------

void Ticon::init(int16_t x_, int16_t y_, const char* name) {
    x = x_;
    y = y_;
    isselected = 0;
    image.reset();
    char file_name[14] = {};
    icon_file_name(file_name, name, 8);
    DosFile file = open_dos_file(file_name);
    if (!file) return;
    image = read_first_image(file.get(), formats::icon_kind(wide_screen()));
}

void Ticon::show() {
    frame_pen();
    waitretrace();
    the_mouse.hide();
    if (wide_screen())
        rectangle(x - 1, y - 1, x + 32, y + 32);
    else
        rectangle(x - 1, y - 1, x + 20, y + 16);
    if (image) putimage(x, y, image.get(), COPY_PUT);
    isselected = 0;
    the_mouse.show();
}

void Ticon::select() {
    waitretrace();
    the_mouse.hide();
    if (image) putimage(x, y, image.get(), NOT_PUT);
    isselected = 1;
    the_mouse.show();
}

int16_t Ticon::inside() {
    int mx = the_mouse.getx(), my = the_mouse.gety();
    int right = wide_screen() ? x + 31 : x + 20, bottom = wide_screen() ? y + 31 : y + 15;
    return mx >= x - 2 && mx <= right && my >= y - 2 && my <= bottom;
}

int16_t Ticon::clicked() {
    if (!the_mouse.leftpressed()) return 0;
    int mx = the_mouse.getx(), my = the_mouse.gety();
    int16_t was_inside = mx >= x - 2 && mx <= x + 31 && my >= y - 2 && my <= y + 31;
    do {
        the_mouse.update();
    } while (the_mouse.buttons & 1);
    return was_inside;
}

// ---- Tanimicon -----------------------------------------------------------

void Tanimicon::init(int16_t x_, int16_t y_, const char* name) {
    x = x_;
    y = y_;
    reversed = 0;
    for (ImageBlock& f : frames) f.reset();
    last = -1;
    char file_name[32] = {};
    icon_file_name(file_name, name, 27);
    DosFile file = open_dos_file(file_name);
    if (!file) {
        dos_putchar(7);  // the bell: no such icon
        return;
    }
    std::vector<ImageBlock> read = read_image_file(file.get(), formats::Kind::Icon);
    for (std::size_t i = 0; i < read.size(); ++i) frames[i] = std::move(read[i]);
    last = int16_t(int(read.size()) - 1);
}

void Tanimicon::frame(int16_t i) {
    if (i < 0 || i > last || !frames[i]) return;
    frame_pen();
    int mx = the_mouse.getx(), my = the_mouse.gety();
    // The 16x16 pointer could touch the icon or its frame.
    if (mx >= x - 16 && mx <= x + 33 && my >= y - 16 && my <= y + 33) the_mouse.hide();
    waitretrace();
    rectangle(x - 1, y - 1, x + 32, y + 32);
    putimage(x, y, frames[i].get(), COPY_PUT);
    reversed = 0;
    the_mouse.show();
}

void Tanimicon::select() {
    waitretrace();
    the_mouse.hide();
    if (frames[0]) putimage(x, y, frames[0].get(), NOT_PUT);
    reversed = 1;
    the_mouse.show();
}

void Tanimicon::cycle(int16_t delay) {
    if (last < 0 || !cycling.due(delay)) return;
    if (cycling.index > last) cycling.index = 0;  // another icon had more frames
    frame(cycling.index);
    if (++cycling.index > last) cycling.index = 0;
    cycling.stepped();
}

void Tanimicon::bounce(int16_t delay) {
    if (last < 0 || !bouncing.due(delay)) return;
    Stepping& s = bouncing;
    if (last == 0) {
        // One frame: nothing to go back and forth between.
        frame(0);
        s.index = 0;
        s.forward = true;
    } else {
        // Another icon may have left the index past this one's frames.
        if (s.index > last) s.index = last;
        if (s.forward && s.index >= last) s.forward = false;
        frame(s.index);
        if (s.forward) {
            if (++s.index >= last) s.forward = false;
        } else {
            if (--s.index < 1) s.forward = true;
        }
    }
    s.stepped();
}
