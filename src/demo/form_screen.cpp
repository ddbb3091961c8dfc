// The combined form: two name fields, a Yes/No pair of checkboxes and a
// Complete button, worked with the keyboard and the mouse.
#include "console/console.h"
#include "demo/demo.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"
#include "textui/keycodes.h"
#include "textui/tbutton.h"
#include "textui/tcheckbox.h"
#include "textui/tstring.h"
#include "textui/twindow.h"

using namespace keycode;

namespace {

constexpr int kAltC = 46;  // scan code of ALT+C

enum class Focus { First, Last, Yes, No, Complete, Mouse, Done };

class Form {
public:
    Form();
    void run();

private:
    Focus on_field(Tstring& field, Focus next, Focus previous);
    Focus on_box(Tcheckbox& box, Tcheckbox& other, Focus previous, Focus next);
    Focus on_complete();
    Focus on_mouse();
    // Waits until a key is waiting or the left button is down; true for the button.
    bool wait();

    Tstring first_;
    Tstring last_;
    Tbutton complete_{55, 11, " Complete ", 2};
    Tcheckbox yes_{45, 11, 15, 3};
    Tcheckbox no_{45, 13, 15, 3};
};

// The two boxes always hold opposite states.
void toggle_pair(Tcheckbox& from, Tcheckbox& other) {
    if (from.ischecked()) {
        from.uncheck();
        other.check();
    } else {
        from.check();
        other.uncheck();
    }
}

void wait_for_release() {
    while (the_mouse.leftpressed()) {
    }
}

Form::Form() {
    first_.init(25, 7, 10, 0);
    last_.init(25, 9, 15, 0);
    first_.setcolors(14, 0);
    last_.setcolors(14, 0);
}

bool Form::wait() {
    for (;;) {
        if (the_mouse.leftpressed()) return true;  // the button wins over a waiting key
        if (kbhit()) return false;
    }
}

Focus Form::on_field(Tstring& field, Focus next, Focus previous) {
    field.mouseinput();
    if (field.uppressed()) return previous;
    if (field.enterpressed() || field.tabpressed() || field.downpressed() || field.escpressed())
        return next;
    return Focus::Mouse;  // the left button ended the input
}

Focus Form::on_box(Tcheckbox& box, Tcheckbox& other, Focus previous, Focus next) {
    box.setcursor();
    if (wait()) return Focus::Mouse;
    const Focus here = &box == &yes_ ? Focus::Yes : Focus::No;
    switch (getch()) {
    case kSpace: toggle_pair(box, other); return here;
    case kTab: flushkeys(); return next;
    case 0:
        switch (getch()) {
        case kUp: return previous;
        case kDown: return next;
        default: flushkeys(); return next;
        }
    default: flushkeys(); return here;  // ENTER and every other key stay
    }
}

Focus Form::on_complete() {
    gotoxy(57, 11);  // the hot letter
    if (wait()) return Focus::Mouse;
    int c = getch();
    if (altdown()) {
        // While ALT is held the next code is read at once: the scan code of
        // an ALT combination, or whatever comes next, taken as the key read.
        c = getch();
        if (c == kAltC) {
            complete_.press(3);
            while (altdown()) {
            }
            complete_.show(3);
            return Focus::Done;
        }
    }
    switch (c) {
    case kEnter:
        complete_.press(3);
        waitticks(3);
        complete_.show(3);
        return Focus::Done;
    case kTab: return Focus::First;
    case 0:
        switch (getch()) {
        case kUp: return Focus::No;
        case kDown: return Focus::First;
        default: flushkeys(); return Focus::Mouse;
        }
    default: return Focus::Mouse;
    }
}

Focus Form::on_mouse() {
    if (!the_mouse.leftpressed()) return Focus::First;
    if (first_.mousein()) {
        wait_for_release();
        return Focus::First;
    }
    if (last_.mousein()) {
        wait_for_release();
        return Focus::Last;
    }
    if (yes_.mousein()) {
        toggle_pair(yes_, no_);
        wait_for_release();
        return Focus::Yes;
    }
    if (no_.mousein()) {
        toggle_pair(no_, yes_);
        wait_for_release();
        return Focus::No;
    }
    if (complete_.mousein()) {
        complete_.press(3);
        wait_for_release();
        complete_.show(3);
        return Focus::Done;
    }
    return Focus::First;
}

void Form::run() {
    printxy(10, 7, 14, 3, "First name: ");
    printxy(10, 9, 14, 3, "Last name:  ");
    first_.show();
    last_.show();
    printxy(10, 12, 14, 3, "Enjoying demo thus far?");
    printxy(40, 11, 14, 3, "Yes");
    printxy(40, 13, 14, 3, "No ");
    yes_.show();
    no_.show();
    yes_.check();
    complete_.show(3);
    the_mouse.unlock();
    cursoron();

    for (Focus focus = Focus::First; focus != Focus::Done;) {
        switch (focus) {
        case Focus::First: focus = on_field(first_, Focus::Last, Focus::Complete); break;
        case Focus::Last: focus = on_field(last_, Focus::Yes, Focus::First); break;
        case Focus::Yes: focus = on_box(yes_, no_, Focus::Last, Focus::No); break;
        case Focus::No: focus = on_box(no_, yes_, Focus::Yes, Focus::Complete); break;
        case Focus::Complete: focus = on_complete(); break;
        case Focus::Mouse: focus = on_mouse(); break;
        case Focus::Done: break;
        }
    }
    cursoroff();
}

}  // namespace

void form_screen() {
    Twindow heading;
    heading.init(1, 1, 80, 4, 15, 1, 0, 0);
    heading.zoom();
    printc(2, 14, 1, "OK, now let's put it all to use. If you have a mouse,");
    printc(3, 14, 1, "use it also to select any field or option you choose.");

    Twindow frame;
    frame.init(5, 6, 76, 15, 15, 3, 1, 7);
    frame.setborder(DOUBLE);
    frame.show();

    Form form;
    form.run();
}
