// A program of its own on the library's text objects: a membership form in a
// window, with a name forced to capitals, a whole-number age, a height with a
// decimal point, a date checked on ENTER, two check boxes and OK and Cancel
// buttons. TAB, UP and DOWN move between the fields, SPACE toggles a box,
// ALT+O and ALT+C or a click press a button. A summary line follows.
#include <brixtanola.h>

namespace {

enum Focus { kName, kAge, kHeight, kJoined, kNews, kPaid, kDone };

// Presses a button until the ALT key or the mouse button is let go.
void click(Tbutton& b) {
    b.press(3);
    while (altdown() || the_mouse.leftpressed()) {
    }
    b.show(3);
}

// Waits for a key or a click; true for a key, read into `key` (0: an
// extended key, its scan code in `scan`).
bool next_input(int& key, int& scan) {
    for (;;) {
        if (kbhit()) {
            key = getch();
            scan = key == 0 ? getch() : 0;
            return true;
        }
        if (the_mouse.leftpressed()) return false;
    }
}

int member_form() {
    the_mouse.reset();
    cursoroff();
    fillscreen(176, 15, 1);
    Twindow w;
    w.init(10, 3, 70, 20, 15, 3, 1, 7);
    w.title("Member");
    w.show();
    const char* labels[] = {"Name:", "Age:", "Height (m):", "Joined:", "Newsletter", "Paid"};
    for (int i = 0; i < 6; ++i) w.wprint(3, int16_t(2 + 2 * i), 14, 3, labels[i]);

    Tstring name;
    name.init(30, 5, 20, 1);
    name.setstr("NOBODY");
    Tnumeral age;
    age.init(30, 7, 3, 0);
    Tnumeral height;
    height.init(30, 9, 5, 1);
    height.setstr("1.75");
    Tdate joined;
    joined.init(30, 11);
    Tcheckbox news(30, 13, 15, 3), paid(30, 15, 15, 3);
    Tbutton ok(45, 17, " OK ", 2), cancel(55, 17, " Cancel ", 2);
    name.show();
    age.show();
    height.show();
    joined.show();
    news.show();
    paid.show();
    news.check();
    ok.show(3);
    cancel.show(3);
    the_mouse.show();
    cursoron();

    Focus focus = kName;
    bool accepted = false;
    // A click on a button presses it and ends the form; true when it did.
    auto clicked_button = [&] {
        if (ok.mousein()) {
            click(ok);
            accepted = true;
        } else if (cancel.mousein()) {
            click(cancel);
        } else {
            return false;
        }
        focus = kDone;
        return true;
    };
    auto wait_release = [] {
        while (the_mouse.leftpressed()) {
        }
    };
    while (focus != kDone) {
        if (focus == kName || focus == kAge || focus == kHeight) {
            Tstring& field = focus == kName ? name : focus == kAge ? static_cast<Tstring&>(age) : height;
            if (focus == kName) name.mouseinput();
            if (focus == kAge) age.mouseinput();
            if (focus == kHeight) height.mouseinput();
            if (!the_mouse.leftpressed()) {
                if (field.uppressed()) focus = focus == kName ? kJoined : Focus(focus - 1);
                else focus = Focus(focus + 1);
                continue;
            }
            // A click on a field takes the focus there.
            if (name.mousein()) focus = kName;
            else if (age.mousein()) focus = kAge;
            else if (height.mousein()) focus = kHeight;
            else clicked_button();
            wait_release();
            continue;
        }
        if (focus == kJoined) {
            joined.input();
            if (joined.escpressed()) focus = kName;
            else if (joined.isvalid()) focus = kNews;
            continue;
        }
        Tcheckbox& box = focus == kNews ? news : paid;
        box.setcursor();
        int key = 0, scan = 0;
        if (!next_input(key, scan)) {
            if (news.mousein()) news.ischecked() ? news.uncheck() : news.check();
            else if (paid.mousein()) paid.ischecked() ? paid.uncheck() : paid.check();
            else clicked_button();
            wait_release();
            continue;
        }
        if (key == ' ') {
            box.ischecked() ? box.uncheck() : box.check();
        } else if (key == 9) {
            focus = focus == kNews ? kPaid : kName;
        } else if (key == 0 && (scan == 24 || scan == 46)) {  // ALT+O, ALT+C
            click(scan == 24 ? ok : cancel);
            accepted = scan == 24;
            focus = kDone;
        }
    }
    cursoroff();
    the_mouse.hide();
    w.hide();
    if (accepted)
        printfc(23, 15, 1, "%s, %d, %.2f m, %s (%ld), news %d paid %d", name.getstr(), age.getint(),
                height.getfloat(), joined.getdate(), long(joined.getlong()), news.ischecked(), paid.ischecked());
    else
        printc(23, 15, 1, "Cancelled");
    printc(25, 143, 1, "Press any key");
    getch();
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return host::run_program(argc, argv, member_form, "member_form"); }
