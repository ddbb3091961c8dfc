// The menu bar: File, Edit, Frame and View, each a Tmenutitle with its
// Tpulldown. With the mouse, as the library's menus go: hold the left
// button from the title to the item. With the keyboard: a menu opens with
// its highlight on the first item; UP and DOWN move it, LEFT and RIGHT go to
// the next menu, ENTER chooses, ESC closes.
#pragma once
#include "graphics/image_file.h"
#include "graphics/tmenutitle.h"
#include "graphics/tpulldown.h"
#include "kelvorad/actions.h"

namespace kel {

class MenuBar {
public:
    static constexpr int kMenus = 4;

    void init();  // draws the bar
    void show();
    // The menu whose title the pointer is on, or -1.
    int title_under_pointer();
    // Runs menu k with the mouse (the left button is down on its title).
    Action run_mouse(int k);
    // Runs menu k from the keyboard.
    Action run_keys(int k);

    // The items of menu k, for the documentation and the tests.
    static int items(int k);
    static const char* item(int k, int i);  // 1-based
    static Action action(int k, int i);

private:
    void toggle_band(int k, int i);

    Tmenutitle titles[kMenus];
    Tpulldown menus[kMenus];
    ImageBlock band;  // the highlight bar, XORed over an item
};

}  // namespace kel
