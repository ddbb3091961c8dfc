// A program of its own on icons: it paints four 32x32 pictures, keeps them
// in "lamp.icn" (a count word, then the frames), shows the first as a Ticon
// that a click selects and a second click shows again, and animates all
// four as a Tanimicon: bounced two ticks apart, then cycled on every call,
// then a second animated icon that goes on where the first stopped. What it
// saw on the screen after each step (the colour in the middle of the icon)
// it writes out at the end, with the clock ticks between the changes.
#include <brixtanola.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFrameColours[] = {LIGHTRED, YELLOW, LIGHTGREEN, LIGHTBLUE};

// Frame i: its colour, with a black square in the top-left corner.
void paint_frame(int x, int y, int i) {
    setfillstyle(SOLID_FILL, kFrameColours[i]);
    bar(x, y, x + 31, y + 31);
    setfillstyle(SOLID_FILL, BLACK);
    bar(x, y, x + 7, y + 7);
}

bool write_icon_file(const char* name) {
    std::FILE* f = dos_fopen(name, "wb");
    if (!f) return false;
    const unsigned char count[2] = {3, 0};
    std::fwrite(count, 1, 2, f);
    std::vector<unsigned char> block(imagesize(0, 0, 31, 31));
    for (int i = 0; i < 4; ++i) {
        paint_frame(500, 400, i);
        getimage(500, 400, 531, 431, block.data());
        std::fwrite(block.data(), 1, block.size(), f);
    }
    std::fclose(f);
    setfillstyle(SOLID_FILL, DARKGRAY);
    bar(500, 400, 531, 431);
    return true;
}

// Which frame the middle of the icon at (x, y) shows: its index, 9 for an
// inverted picture of frame 0, or ? for anything else.
char seen(int x, int y) {
    the_mouse.hide();
    const int c = getpixel(x + 16, y + 16);
    the_mouse.show();
    for (int i = 0; i < 4; ++i)
        if (c == kFrameColours[i]) return char('0' + i);
    if (c == (~kFrameColours[0] & 15)) return '9';
    return '?';
}

// Steps `icon` with `step` for `ticks` clock ticks and notes every change of
// what the screen shows, with the ticks since the one before.
std::string watch(Tanimicon& icon, void (Tanimicon::*step)(int16_t), int16_t delay, int ticks, int x, int y) {
    std::string out;
    char last = seen(x, y);
    std::uint32_t since = getticks();
    const std::uint32_t end = getticks() + std::uint32_t(ticks);
    while (getticks() < end) {
        (icon.*step)(delay);
        const char now = seen(x, y);
        if (now != last) {
            char note[16];
            std::snprintf(note, sizeof note, "%c@%u ", now, unsigned(getticks() - since));
            out += note;
            since = getticks();
            last = now;
        }
    }
    return out;
}

}  // namespace

int icons() {
    the_mouse.reset();
    Tgscreen screen;
    screen.vgahi();
    screen.clear(DARKGRAY);
    the_mouse.hide();
    const bool written = write_icon_file("lamp.icn");
    the_mouse.show();

    Ticon lamp;
    lamp.init(100, 100, "lamp");
    lamp.show();
    std::string clicks;
    while (!kbhit()) {
        if (lamp.clicked()) {
            lamp.selected() ? lamp.show() : lamp.select();
            clicks += lamp.selected() ? "selected " : "shown ";
        }
    }
    getch();

    Tanimicon anim, second;
    anim.init(200, 100, "lamp");
    anim.frame(0);
    const std::string bounced = watch(anim, &Tanimicon::bounce, 2, 30, 200, 100);
    // cycle(0) draws on every call: one call, one frame.
    std::string cycled;
    for (int i = 0; i < 6; ++i) {
        anim.cycle(0);
        cycled += seen(200, 100);
    }
    anim.select();
    const char inverted = seen(200, 100);
    second.init(300, 100, "lamp");
    std::string continued;
    for (int i = 0; i < 3; ++i) {
        second.cycle(0);
        continued += seen(300, 100);
    }
    Tanimicon missing;
    missing.init(400, 100, "nolamp");  // the bell, and nothing to draw
    missing.frame(0);
    missing.cycle(0);
    const char blank = seen(400, 100);
    the_mouse.setpos(600, 460);
    while (!kbhit()) {
    }
    getch();
    closegraph();
    dos_printf("file %s, last frame %d, icon %s\n", written ? "written" : "not written", anim.lastframe(),
               lamp.picture() ? "loaded" : "empty");
    dos_printf("clicks: %s\n", clicks.c_str());
    dos_printf("bounce(2): %s\n", bounced.c_str());
    dos_printf("cycle(0): %s, select: %c, second icon: %s, missing: %c\n", cycled.c_str(), inverted,
               continued.c_str(), blank);
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, icons, "icons"); }
