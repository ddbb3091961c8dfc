// A program of its own on the library: a form of two graphic text fields
// on a framed panel, filled in while a SoundQ plays a tune in the
// background from the timer interrupt. ENTER or DOWN goes to the next
// field, UP to the one before; ENTER on the last field (or ESC) ends the
// form, and the tune stops with it. The program then greets the name typed.
#include <brixtanola.h>

#include <cstring>

namespace {

// A short tune, queued once: frequency in Hz, length in ticks of about 2 ms.
struct Note {
    std::uint16_t hz, ticks;
};
const Note kTune[] = {{523, 120}, {659, 120}, {784, 120}, {1047, 240}, {784, 120}, {1047, 360}};

void label(int x, int y, const char* text) {
    settextjustify(LEFT_TEXT, CENTER_TEXT);
    setcolor(BLACK);
    gprintf(int16_t(x), int16_t(y), "%s", text);
}

}  // namespace

int tune_form() {
    Tgscreen screen;
    screen.vgahi();
    if (graphresult() != grOk) {
        dos_puts("This program needs a VGA.");
        return 1;
    }
    screen.clear(BLUE);
    // The form is for the keyboard; the fields show the pointer as they
    // draw, so it waits in a corner.
    the_mouse.reset();
    the_mouse.setpos(600, 440);

    SoundQ music;
    music.tempo(0.5f);  // twice as fast as written
    for (const Note& n : kTune) music.note(n.hz, n.ticks);

    Tframe frame;
    frame.init(150, 150, 340, 130, THICK);
    frame.show();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setcolor(BLACK);
    outtextxy(320, 170, "Who are you?");
    label(170, 210, "First name");
    label(170, 245, "Last name");

    Tgstring first, last;
    first.init(270, 210, 20, 0);
    last.init(270, 245, 20, 1);  // capitals
    first.show();
    last.show();

    Tgstring* fields[] = {&first, &last};
    int focus = 0;
    bool escaped = false;
    while (true) {
        Tgstring& f = *fields[focus];
        f.forminput();
        if (f.escpressed()) {
            escaped = true;
            break;
        }
        if (f.uppressed()) {
            if (focus > 0) --focus;
        } else if (focus == 1 && f.enterpressed()) {
            break;
        } else if (focus < 1) {
            ++focus;
        }
    }
    SoundQ::clear();  // the tune's last tone is not heard from here on
    closegraph();
    if (escaped)
        dos_puts("No name given.");
    else
        dos_printf("Hello, %s %s.\n", first.getstr(), last.getstr());
    dos_puts("Goodbye.");
    return 0;
}

int main(int argc, char** argv) { return host::run_program(argc, argv, tune_form, "tune_form"); }
