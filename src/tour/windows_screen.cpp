// Graphic windows, with music: a window over a busy screen, dragged by its
// title and resized by its corner while the tune goes on; its background is
// kept in a file while it is up.
#include "bgi/graphics.h"
#include "console/console.h"
#include "graphics/tgbutton.h"
#include "graphics/tgwindow.h"
#include "mouse/tmouse.h"
#include "tour/tour.h"
#include "tour/tour_layout.h"
#include "tour/tour_music.h"

namespace {

// Something to hide under the window: rows of coloured tiles with words.
void busy_screen() {
    the_mouse.hide();
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 15; ++col) {
            int x = 20 + col * 40, y = 70 + row * 36;
            setfillstyle(row % 2 ? HATCH_FILL : SOLID_FILL, 1 + (row * 3 + col) % 15);
            bar(x, y, x + 37, y + 33);
        }
    tour_text(20, 400, BLACK, "Drag the window by its title, resize it by its corner:");
    tour_text(20, 412, BLACK, "the music goes on. While it is up, the screen beneath it");
    tour_text(20, 424, BLACK, "lies in MUSIC.W; its close box puts the screen back.");
    the_mouse.show();
}

// The words inside the window, drawn again whenever it is shown.
void window_body(Tgwindow& w) {
    the_mouse.hide();
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    const int x = w.getx(), y = w.gety();
    tour_text(x + 10, y + 30, BLACK, "Playing from the");
    tour_text(x + 10, y + 42, BLACK, "sound queue.");
    the_mouse.show();
}

void show_window(Tgwindow& w) {
    w.show();
    w.saveback();  // into its file; hide reads it back
    window_body(w);
}

}  // namespace

TourStep windows_screen(TourMusic& music) {
    tour_backdrop("Graphic windows, with music");
    busy_screen();
    Tgbutton reopen;
    reopen.init(560, 404, " Open ", 0);
    Tgwindow w(140, 120, 260, 150, 0, LIGHTCYAN, WHITE, BLUE, kMusicWindowTitle);
    show_window(w);
    bool up = true;
    TourStep step;
    for (;;) {
        music.keep_up();
        if (tour_key(step)) break;
        if (!the_mouse.leftpressed()) continue;
        if (up && w.intitle()) {
            w.move();
            w.saveback();
            window_body(w);
        } else if (up && w.incorner()) {
            w.resize();
            w.saveback();
            window_body(w);
        } else if (up && w.inclose()) {
            tour_wait_release();
            w.hide();
            up = false;
            reopen.show();
        } else if (!up && reopen.inside()) {
            reopen.press();
            tour_wait_release();
            reopen.show();
            show_window(w);
            up = true;
        } else {
            tour_wait_release();
        }
    }
    if (up) w.hide();
    return step;
}
