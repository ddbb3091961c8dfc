// Bitmaps: a picture captured from the screen, saved to a file and loaded
// back, put in each of the five write modes, moved across a black field,
// and opened in a window by a double click.
#include "bgi/graphics.h"
#include "console/console.h"
#include "graphics/tbitmap.h"
#include "graphics/tgwindow.h"
#include "mouse/tmouse.h"
#include "runtime/farheap.h"
#include "tour/tour.h"
#include "tour/tour_layout.h"
#include "tour/tour_music.h"

namespace {

constexpr int kPicX = 40, kPicY = 84, kPicSize = 48;
constexpr int kModesX = 150, kModesY = 84, kModeStep = 96;
constexpr int kFieldLeft = 20, kFieldTop = 230, kFieldRight = 619, kFieldBottom = 380;

// The picture to capture: a little emblem of bars, rings and lines.
void emblem(int x, int y) {
    setfillstyle(SOLID_FILL, BLUE);
    bar(x, y, x + kPicSize - 1, y + kPicSize - 1);
    setfillstyle(SOLID_FILL, YELLOW);
    bar(x + 6, y + 30, x + 17, y + 41);
    setfillstyle(SOLID_FILL, LIGHTRED);
    setcolor(WHITE);
    fillellipse(x + 30, y + 18, 12, 12);
    setcolor(LIGHTGREEN);
    line(x, y + kPicSize - 1, x + kPicSize - 1, y);
    setcolor(WHITE);
    rectangle(x, y, x + kPicSize - 1, y + kPicSize - 1);
}

// Stripes of four colours under each write mode, so that the modes differ.
void stripes(int x, int y) {
    static constexpr int colours[] = {BLACK, LIGHTGRAY, CYAN, MAGENTA};
    for (int i = 0; i < 4; ++i) {
        setfillstyle(SOLID_FILL, colours[i]);
        bar(x, y + i * 12, x + kPicSize - 1, y + i * 12 + 11);
    }
}

// The five write modes, in the order of their labels.
void put_in_mode(Tbitmap& b, int mode) {
    switch (mode) {
        case 0: b.show(); break;
        case 1: b.showxor(); break;
        case 2: b.showor(); break;
        case 3: b.showand(); break;
        default: b.shownot(); break;
    }
}

void info_body(Tgwindow& w, const Tbitmap& b) {
    the_mouse.hide();
    const int x = w.getx() + 12, y = w.gety() + 30;
    tour_text(x, y, BLACK, "%s", kTourBitmapFile);
    tour_text(x, y + 12, BLACK, "%d x %d pixels", b.getw() + 1, b.geth() + 1);
    tour_text(x, y + 24, BLACK, "%u bytes", imagesize(0, 0, b.getw(), b.geth()));
    tour_text(x, y + 36, BLACK, "Far memory free: %lu", farcoreleft());
    tour_text(x, y + 54, DARKGRAY, "The close box closes.");
    the_mouse.show();
}

// The window about the bitmap, until its close box is clicked or a key
// is pressed.
void open_info(const Tbitmap& b, TourMusic& music) {
    Tgwindow w(190, 250, 260, 110, 0, LIGHTGRAY, WHITE, BLUE, "Bitmap");
    w.show();
    info_body(w, b);
    for (;;) {
        music.keep_up();
        TourStep ignored;
        if (tour_key(ignored)) break;
        if (the_mouse.leftpressed()) {
            const bool close = w.inclose();
            tour_wait_release();
            if (close) break;
        }
    }
    w.hide();
}

}  // namespace

TourStep bitmaps_screen(TourMusic& music) {
    tour_backdrop("Bitmaps");
    the_mouse.hide();
    emblem(kPicX, kPicY);
    tour_centred(kPicX + kPicSize / 2, kPicY + kPicSize + 12, BLACK, "screen");
    static constexpr const char* modes[] = {"COPY", "XOR", "OR", "AND", "NOT"};
    for (int i = 0; i < 5; ++i) {
        stripes(kModesX + i * kModeStep, kModesY);
        tour_centred(kModesX + i * kModeStep + kPicSize / 2, kModesY + kPicSize + 12, BLACK, modes[i]);
    }
    setfillstyle(SOLID_FILL, BLACK);
    bar(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom);
    the_mouse.show();

    Tbitmap captured;
    captured.init(0, 0);
    captured.capture(kPicX, kPicY, kPicX + kPicSize - 1, kPicY + kPicSize - 1);
    captured.save(kTourBitmapFile);
    Tbitmap from_file;
    from_file.init(0, 0);
    from_file.load(kTourBitmapFile);
    // A drive that cannot be written (or read) leaves the loaded bitmap
    // empty: the captured one stands in for it.
    from_file.setpos(kModesX, kModesY);
    from_file.show();
    const bool loaded_back = from_file.shown();
    Tbitmap& loaded = loaded_back ? from_file : captured;
    for (int i = 0; i < 5; ++i) {
        loaded.setpos(int16_t(kModesX + i * kModeStep), kModesY);
        put_in_mode(loaded, i);
    }
    the_mouse.hide();
    if (loaded_back)
        tour_text(20, 160, BLACK, "Captured from the screen, saved to %s and loaded back,", kTourBitmapFile);
    else
        tour_text(20, 160, RED, "Captured from the screen (%s could not be saved here),", kTourBitmapFile);
    tour_text(20, 172, BLACK, "then put over the stripes in each of the five write modes.");
    tour_text(20, 196, BLACK, "Below, the loaded bitmap moves across a black field:");
    tour_text(20, 208, BLACK, "it waits under the pointer; double-click on it to open it.");
    the_mouse.show();

    // On black, moving (hide by XOR, show by copy) leaves no trace.
    int x = kFieldLeft + 4, dx = 4;
    const int y = kFieldTop + 50;
    loaded.setpos(int16_t(x), int16_t(y));
    loaded.show();
    std::uint32_t next_step = getticks();
    TourStep step;
    for (;;) {
        music.keep_up();
        if (tour_key(step)) break;
        if (loaded.doubleclick()) open_info(loaded, music);
        // It waits under the pointer, to be double-clicked.
        if (getticks() < next_step || loaded.inside()) continue;
        next_step = getticks() + 1;
        if (x + dx < kFieldLeft + 4 || x + dx + kPicSize > kFieldRight - 4) dx = -dx;
        x += dx;
        loaded.move(int16_t(x), int16_t(y));
    }
    return step;
}
