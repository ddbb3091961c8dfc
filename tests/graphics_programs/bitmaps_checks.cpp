// A program of its own on bitmaps and graphic check boxes: a card painted on
// a chequered desk is captured, kept in "card.pic" and loaded back, then put
// over the desk with XOR; a double click moves it one place on (hide, then
// show at the new place), and when "Copy" is chosen it is put in the copy
// mode instead. A check box says whether it is shown at all. At the end it
// is hidden, and the program tells what was clicked and how many pixels of
// the desk differ from the chequers it painted.
#include <brixtanola.h>

#include <string>

namespace {

int desk_colour(int x, int y) { return ((x / 16 + y / 16) % 2) ? LIGHTGRAY : CYAN; }

void paint_desk() {
    for (int y = 0; y < 480; y += 16)
        for (int x = 0; x < 640; x += 16) {
            setfillstyle(SOLID_FILL, desk_colour(x, y));
            bar(x, y, x + 15, y + 15);
        }
}

long desk_damage(int left, int top, int right, int bottom) {
    the_mouse.hide();
    long wrong = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (int(getpixel(x, y)) != desk_colour(x, y)) ++wrong;
    the_mouse.show();
    return wrong;
}

void let_go() {
    while (the_mouse.leftpressed()) {
    }
}

}  // namespace

int bitmaps_checks() {
    the_mouse.reset();
    Tgscreen screen;
    screen.vgahi();
    the_mouse.hide();
    paint_desk();
    // The card: red with a yellow corner, 48 x 32.
    setfillstyle(SOLID_FILL, RED);
    bar(40, 40, 87, 71);
    setfillstyle(SOLID_FILL, YELLOW);
    bar(40, 40, 55, 55);
    Tbitmap picture;
    picture.init(0, 0);
    const int captured = picture.capture(40, 40, 87, 71);
    picture.save("card.pic");
    // The desk put back under where it was painted.
    for (int y = 32; y < 80; y += 16)
        for (int x = 32; x < 96; x += 16) {
            setfillstyle(SOLID_FILL, desk_colour(x, y));
            bar(x, y, x + 15, y + 15);
        }
    setfillstyle(SOLID_FILL, LIGHTGRAY);
    bar(400, 300, 560, 380);
    the_mouse.show();

    Tbitmap card;
    card.init(100, 100);
    card.load("card.pic");
    card.showxor();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    Tgcheckbox shown, copy, xored;
    shown.init(410, 310, "Shown");
    copy.init(410, 330, "Copy");
    xored.init(410, 350, "Xor");
    shown.drawbox();
    shown.check();
    copy.drawround();
    xored.drawround();
    xored.dot();

    std::string log;
    while (!kbhit()) {
        // A press off the card is for the boxes; the card counts its own
        // clicks (and sees the end of a series) on every pass.
        if (the_mouse.leftpressed() && !card.inside()) {
            if (shown.inside()) {
                if (shown.selected()) {
                    shown.uncheck();
                    card.hide();
                } else {
                    shown.check();
                    copy.selected() ? card.show() : card.showxor();
                }
                log += shown.selected() ? "shown " : "hidden ";
            } else if (copy.inside() && !copy.selected()) {
                xored.undot();
                copy.dot();
                log += "copy ";
            } else if (xored.inside() && !xored.selected()) {
                copy.undot();
                xored.dot();
                log += "xor ";
            }
            let_go();
            continue;
        }
        if (shown.selected() && card.doubleclick()) {
            card.hide();
            card.setpos(int16_t(card.xpos() + 100), card.ypos());
            copy.selected() ? card.show() : card.showxor();
            log += "moved ";
        }
    }
    getch();
    card.hide();
    const long damage = desk_damage(0, 0, 399, 479);
    the_mouse.setpos(600, 460);
    while (!kbhit()) {
    }
    getch();
    closegraph();
    dos_printf("captured %d, card %dx%d at %d,%d\n%s\ndesk pixels changed: %ld\n", captured, card.getw() + 1,
               card.geth() + 1, card.xpos(), card.ypos(), log.c_str(), damage);
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, bitmaps_checks, "bitmaps_checks"); }
