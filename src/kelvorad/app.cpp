#include "kelvorad/app.h"

#include <optional>
#include <utility>

#include "bgi/graphics.h"
#include "console/console.h"
#include "graphics/tgscreen.h"
#include "kelvorad/dialogs.h"
#include "kelvorad/editor_screen.h"
#include "kelvorad/image_io.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"
#include "runtime/dosio.h"

namespace kel {
namespace {

std::string start_file;

class App {
public:
    App() : screen(ed) {}
    int run();

private:
    void open_at_start();
    void handle_key();
    void handle_mouse();
    void handle_alt();
    void track_pointer();
    void perform(const Action& a);
    void perform_program(AppCmd cmd, int value);
    bool offer_to_save();  // false: the user wants to stay
    bool save(bool ask_name);
    void open_other();
    void start_new(Format f);
    void grid_stroke(int x, int y, int button);
    void press_button(ButtonRows& rows, int i);
    void show(unsigned what) { screen.redraw(what); }
    void say(std::string m) {
        ed.say(std::move(m));
        show(kStatus);
    }

    Editor ed;
    EditorScreen screen;
    bool quit = false;
    bool alt_down = false, alt_used = false;
    int shape = 1;  // the pointer's shape: the cross over the grid, else the arrow
};

// Shapes of the mouse object's pointer.
constexpr int kArrow = 1, kCross = 4;

void App::open_at_start() {
    if (start_file.empty()) {
        ed.say("New icon: F10 or ALT opens the menus");
        return;
    }
    Opened opened = open_file(start_file);
    if (opened.document) {
        ed.load(std::move(*opened.document), start_file, true);
        ed.say("Opened " + shown_name(start_file));
    } else if (opened.missing) {
        Format f = format_for_name(start_file);
        ed.load(new_document(f), start_file, true);
        ed.say(shown_name(start_file) + " not found: a new " + format_name(f));
    } else {
        // A broken file stays as it is: the editor starts on a new picture.
        ed.load(new_document(Format::Icon), "", true);
        ed.say(opened.message);
    }
}

int App::run() {
    Tgscreen().vgahi();
    if (graphresult() != grOk) {
        dos_puts("KELVORAD needs 640 x 480 16 colour graphics");
        return 1;
    }
    the_mouse.reset();
    open_at_start();
    screen.init();
    the_mouse.show();
    while (!quit) {
        if (kbhit()) handle_key();
        else if (the_mouse.leftpressed() || the_mouse.rightpressed()) handle_mouse();
        else handle_alt(), track_pointer();
        screen.animate();
    }
    closegraph();
    return 0;
}

void App::handle_key() {
    int code = getch();
    bool extended = code == 0;
    if (extended) code = getch();
    if (alt_down) alt_used = true;
    perform(action_for_key(code, extended));
}

// ALT pressed and let go with no key between opens the menus.
void App::handle_alt() {
    const bool down = altdown() != 0;
    if (down && !alt_down) alt_used = false;
    if (!down && alt_down && !alt_used) {
        alt_down = false;
        perform(screen.menus().run_keys(0));
        return;
    }
    alt_down = down;
}

void App::track_pointer() {
    int x = 0, y = 0;
    const int want = screen.grid().pixel_at(the_mouse.getx(), the_mouse.gety(), x, y) ? kCross : kArrow;
    if (want != shape) the_mouse.setshape(int16_t(shape = want));
}

void App::perform(const Action& a) {
    switch (a.kind) {
        case Action::Edit: show(ed.run(a.cmd)); break;
        case Action::Colour: show(ed.pick_colour(a.button, a.value)); break;
        case Action::App: perform_program(a.app, a.value); break;
        default: break;
    }
}

void App::perform_program(AppCmd cmd, int value) {
    switch (cmd) {
        case AppCmd::NewIcon: start_new(Format::Icon); break;
        case AppCmd::NewButton: start_new(Format::Button); break;
        case AppCmd::NewSmallIcon: start_new(Format::SmallIcon); break;
        case AppCmd::NewBitmap: start_new(Format::Bitmap); break;
        case AppCmd::Open: open_other(); break;
        case AppCmd::Save: save(ed.name().empty()); break;
        case AppCmd::SaveAs: save(true); break;
        case AppCmd::Quit: quit = offer_to_save(); break;
        case AppCmd::Menu: perform(screen.menus().run_keys(value)); break;
    }
}

bool App::offer_to_save() {
    if (!ed.modified()) return true;
    if (confirm("Save the changes first?")) return save(ed.name().empty());
    return confirm("Lose the changes?");
}

void App::start_new(Format f) {
    if (!offer_to_save()) return;
    ed.load(new_document(f), "", true);
    ed.say(std::string("New ") + format_name(f));
    screen.redraw(kLayout);
}

void App::open_other() {
    if (!offer_to_save()) return;
    std::string name = ed.name();
    if (!ask_file_name("Open the file:", name)) return say("Not opened");
    Opened opened = open_file(name);
    if (!opened.document) return say(opened.message + "; nothing changed");
    ed.load(std::move(*opened.document), name, true);
    ed.say("Opened " + shown_name(name));
    screen.redraw(kLayout);
}

bool App::save(bool ask_name) {
    std::string name = ed.name();
    if (ask_name) {
        if (!ask_file_name("Save as:", name)) {
            say("Not saved");
            return false;
        }
        if (name != ed.name() && file_exists(name) && !confirm("Replace the old file?")) {
            say("Not saved");
            return false;
        }
    }
    std::string why;
    std::optional<Format> format = format_for_saving(ed.document(), name, why);
    if (!format) {
        say(why + "; not saved");
        return false;
    }
    Document doc = ed.document();
    doc.format = *format;
    std::string message;
    if (!save_file(doc, name, message)) {
        say(message);
        return false;
    }
    ed.rename(name);
    ed.adopt_format(*format);
    ed.mark_saved();
    ed.say(message);
    show(kStatus | kPicture);
    return true;
}

void App::grid_stroke(int x, int y, int button) {
    show(ed.press(x, y, button));
    const auto held = [button] { return button ? the_mouse.rightpressed() : the_mouse.leftpressed(); };
    int lx = x, ly = y;
    while (held()) {
        int nx = 0, ny = 0;
        if (!screen.grid().pixel_at(the_mouse.getx(), the_mouse.gety(), nx, ny)) continue;
        if (nx == lx && ny == ly) continue;
        lx = nx, ly = ny;
        show(ed.drag(nx, ny));
    }
    show(ed.release(lx, ly));
}

void App::press_button(ButtonRows& rows, int i) {
    Tgbutton& b = rows.button(i);
    b.press();
    while (the_mouse.leftpressed() && b.inside()) {
    }
    b.show();
    const bool act = b.inside();
    while (the_mouse.leftpressed()) {
    }
    screen.show_buttons();
    if (act) perform(rows.action(i));
}

void App::handle_mouse() {
    const int button = the_mouse.leftpressed() ? 0 : 1;
    const int px = the_mouse.getx(), py = the_mouse.gety();
    int x = 0, y = 0;
    if (button == 0)
        if (int k = screen.menus().title_under_pointer(); k >= 0) return perform(screen.menus().run_mouse(k));
    if (screen.grid().pixel_at(px, py, x, y)) return grid_stroke(x, y, button);
    if (int c = screen.swatch_at(px, py); c >= 0) show(ed.pick_colour(button, c));
    else if (int i = screen.tools().under_pointer(); i >= 0 && button == 0) return press_button(screen.tools(), i);
    else if (int j = screen.frame_tools().under_pointer(); j >= 0 && button == 0)
        return press_button(screen.frame_tools(), j);
    while (the_mouse.leftpressed() || the_mouse.rightpressed()) {
    }
}

}  // namespace

void set_start_file(std::string name) { start_file = std::move(name); }

int kelvorad_main() {
    App app;
    return app.run();
}

}  // namespace kel
