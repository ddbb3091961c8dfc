// What a key, a tool button or a menu item asks of the editor: a command of
// the editor's model, a colour for a mouse button, or one of the program's
// own actions (files, menus, quitting), which need dialogs.
#pragma once
#include "kelvorad/editor.h"

namespace kel {

enum class AppCmd { NewIcon, NewButton, NewSmallIcon, NewBitmap, Open, Save, SaveAs, Quit, Menu };

struct Action {
    enum Kind { None, Edit, Colour, App } kind = None;
    Cmd cmd = Cmd::Cancel;
    AppCmd app = AppCmd::Quit;
    int value = 0;   // the colour, or the menu to open
    int button = 0;  // for a colour: 0 left, 1 right

    static Action edit(Cmd c) { return Action{Edit, c}; }
    static Action colour(int c, int button) { return Action{Colour, Cmd::Cancel, AppCmd::Quit, c, button}; }
    static Action program(AppCmd a, int value = 0) { return Action{App, Cmd::Cancel, a, value}; }
};

// The action of a key as getch() reads it: `code`, or 0 then `code` for an
// extended key.
Action action_for_key(int code, bool extended);

}  // namespace kel
