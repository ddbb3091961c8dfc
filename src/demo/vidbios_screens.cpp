// The video-BIOS demonstration: seven screens of palette and display effects
// inside one full-screen window.
#include <cstdio>

#include "console/console.h"
#include "demo/demo.h"
#include "demo/text_prompts.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"
#include "runtime/dos.h"
#include "textui/twindow.h"
#include "video/vidbios.h"

namespace {

constexpr const char* kColourNames[15] = {
    "Blue",     "Green",     "Cyan",     "Red",     "Magenta",     "Brown",  "Lt. Gray", "Dk. Gray",
    "Br. Blue", "Br. Green", "Br. Cyan", "Br. Red", "Br. Magenta", "Yellow", "White",
};

// Colour k's line: its label padded to 13 characters, then eight solid blocks.
void print_colour_list(bool numbered) {
    for (int k = 1; k <= 15; ++k) {
        char label[16];
        if (numbered)
            std::snprintf(label, sizeof label, "Color %d", k);
        else
            std::snprintf(label, sizeof label, "%s", kColourNames[k - 1]);
        char line[22];
        std::snprintf(line, sizeof line, "%-13.13s\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB", label);
        printxy(5, int16_t(k + 4), int16_t(k), 0, line);
    }
}

void vidbios_intro() {
    static constexpr const char* kText[] = {
        "This short demo program highlights the video bios features of the",
        "Brixtanola library.  These functions work only on VGA cards, so a",
        "program meant to run on other video equipment must test for a VGA",
        "before it calls them.  On accelerated video cards the fades run far",
        "too fast to be appreciated, but any standard VGA card shows them",
        "off well.  Sit back, and watch the colours of your screen fade,",
        "slide and change before your eyes.",
    };
    Twindow intro;
    intro.init(4, 6, 77, 18, 14, 2, 0, 0);
    intro.title("Introduction");
    intro.show();
    for (int i = 0; i < 7; ++i) printc(int16_t(8 + i), 14, 2, kText[i]);
    printc(16, 15, 2, "Press any key now to get on with the show...");
    read_any_key();
    intro.hide();
    flushkeys();
}

void vidbios_fade() {
    Twindow text;
    text.init(40, 8, 76, 13, 15, 1, 0, 0);
    text.show();
    printxy(42, 10, 15, 1, " Fade any indivual palette color");
    printxy(42, 11, 15, 1, "     in and out as desired.     ");
    print_colour_list(false);
    delay(1500);
    for (int16_t k = 1; k <= 15; ++k) {
        fadeout(k);
        fadein(k);
    }
    text.fill();
    printxy(42, 11, 15, 1, "         Press any key...   ");
    read_any_key();
    flushkeys();
    text.hide();
}

void vidbios_black() {
    Twindow text;
    text.init(20, 5, 61, 10, 15, 1, 0, 0);
    text.show();
    printc(7, 15, 1, "Instantly set any color to black,");
    printc(8, 15, 1, "then fade in when appropriate.");

    Twindow block[5];
    for (int i = 0; i < 5; ++i) {
        const int16_t c = int16_t(i + 2);
        block[i].init(int16_t(15 + 10 * i), 12, int16_t(25 + 10 * i), 17, c, c, 0, 0);
        setblack(c);
    }
    for (auto& b : block) b.show();
    delay(1500);
    for (int16_t c = 2; c <= 6; ++c) {
        fadein(c);
        delay(500);
    }
    text.fill();
    printc(8, 15, 1, "Press any key...");
    read_any_key();
    flushkeys();
    for (int i = 4; i >= 0; --i) block[i].hide();
    text.hide();
}

void vidbios_slide() {
    Twindow text;
    text.init(10, 5, 71, 7, 15, 2, 0, 0);
    text.show();
    printc(6, 15, 2, "\"Slide\" from one color into the next for exciting effects!");
    Twindow block;
    block.init(20, 12, 61, 22, 1, 1, 0, 0);
    block.show();
    delay(1000);
    for (auto slide : {slidebluetocyan, slidecyantoblue, slidebluetored, slideredtoblue,
                       slidebluetomagenta, slidemagentatoblue}) {
        slide();
        delay(500);
    }
    text.fill();
    printc(6, 15, 2, "Press any key...");
    read_any_key();
    flushkeys();
    block.hide();
    text.hide();
}

// A random intensity 0-62, as 63 * r / 32768 of the run time's generator.
int16_t random_intensity() { return int16_t(63L * dos_rand() / 32768L); }

void vidbios_palette() {
    Twindow text;
    text.init(40, 5, 75, 14, 15, 1, 0, 0);
    text.show();
    printxy(42, 7, 15, 1, "   Bored with the standard 16");
    printxy(42, 8, 15, 1, "         color palette?");
    printxy(42, 10, 15, 1, "           CHANGE IT!");
    print_colour_list(true);
    delay(3000);
    printxy(42, 12, 15, 1, "     Press any key to end...");
    flushkeys();
    while (!kbhit()) {
        for (int16_t c = 1; c <= 15; ++c) {
            const int16_t red = random_intensity();
            const int16_t green = random_intensity();
            const int16_t blue = random_intensity();
            setrgb(c, red, green, blue);
        }
        delay(1000);
    }
    resetpalette();
    delay(2000);
    text.hide();
}

void vidbios_blink() {
    Twindow text;
    text.init(5, 5, 76, 12, 15, 1, 0, 0);
    text.show();
    printc(7, 15, 1, "As you know, if you try to use colors 8 through 15 as");
    printc(8, 15, 1, "background colors, the foreground blinks against your will.");
    delay(2000);
    printc(10, 14, 1, "Well now you're in control!");
    blinkoff();
    delay(1000);
    printc(15, 0, 15, "     Black on white    ");
    delay(1000);
    printc(17, 5, 14, "   Magenta on yellow   ");
    delay(1000);
    printc(19, 15, 9, "    Any combination!   ");
    delay(2000);
    printc(22, 15, 0, "Press any key...");
    flushkeys();
    read_any_key();
    blinkon();
    text.hide();
}

void vidbios_screenoff() {
    Twindow text;
    text.init(5, 5, 76, 13, 15, 1, 0, 0);
    text.show();
    printc(7, 15, 1, "Ever want to turn the screen off during a massive screen");
    printc(8, 15, 1, "update?  Why should your users have to watch the drawing");
    printc(9, 15, 1, "happen, when they can see the finished screen all at once?");
    delay(3000);
    printc(11, 14, 1, "Press any key to DO IT!");
    flushkeys();
    read_any_key();
    flushkeys();

    screenoff();
    text.hide();
    Twindow step[5];
    for (int i = 0; i < 5; ++i) {
        step[i].init(int16_t(15 + 10 * i), int16_t(5 + 2 * i), int16_t(25 + 10 * i), int16_t(10 + 2 * i),
                     15, int16_t(i + 1), 1, 7);
        step[i].show();
    }
    delay(1000);
    screenon();
    delay(1500);
    printc(22, 15, 0, "Press any key...");
    flushkeys();
    read_any_key();
}

}  // namespace

void vidbios_demo() {
    the_mouse.reset();
    the_mouse.lock();
    randomize();
    cursoroff();
    clrscr();

    Twindow background;
    background.init(1, 1, 80, 25, 15, 0, 0, 0);
    background.title("VIDBIOS DEMO");
    background.setborder(DOUBLE);
    background.show();

    vidbios_intro();
    vidbios_fade();
    for (auto screen : {vidbios_black, vidbios_slide, vidbios_palette, vidbios_blink, vidbios_screenoff}) {
        background.fill();
        screen();
    }

    fillscreen(' ', 0, 0);
    waitticks(18);
    cursoron();
}
