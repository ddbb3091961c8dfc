// Pulldown menus: a menu bar of two titles over a blue work area.
#include "bgi/graphics.h"
#include "console/console.h"
#include "demo/demo.h"
#include "demo/graphics_screens.h"
#include "graphics/tmenutitle.h"
#include "graphics/tpanel.h"
#include "graphics/tpulldown.h"
#include "mouse/tmouse.h"

namespace {

constexpr const char* kProse[] = {
    "Do you need to include point and shoot type menu bars in your",
    "graphics programs? With the Brixtanola library a pulldown menu",
    "takes only a few lines of code. Point at a title of the menu",
    "bar below and press the left mouse key. Keep the key held down",
    "while you move over the items, and let go of it when you reach",
    "your selection.",
};

// Entry 0 stays empty: the items are entries 1 to 4.
constexpr char kItems[5][10] = {"", "Item 1", "Item 2", "Item 3", "Item 4"};

struct Menu {
    Tmenutitle title;
    Tpulldown pulldown;
};

}  // namespace

void pulldown_screen() {
    clear_work_area();
    Tframe around;
    around.init(30, 50, int16_t(getmaxx() - 60), 130, THICK);
    around.show();
    headings(75, kProse);
    setfillstyle(SOLID_FILL, 15);
    bar(0, 200, getmaxx(), 210);
    setfillstyle(SOLID_FILL, 1);
    bar(0, 211, getmaxx(), 350);

    Menu menus[2];
    menus[0].pulldown.init(0, 211, 4, kItems);
    menus[1].pulldown.init(100, 211, 4, kItems);
    menus[0].title.init(0, 200, 0, 15, 15, 0, "Menu 1");
    menus[1].title.init(100, 200, 0, 15, 15, 0, "Menu 2");
    the_mouse.show();

    while (!continue_asked()) {
        for (Menu& m : menus) {
            // Asked again for each title: after one menu has closed, the
            // button that closed it is up, and the next title stays shut.
            if (!the_mouse.leftpressed() || !m.title.inside()) continue;
            m.title.highlight();
            m.pulldown.run();  // the item chosen is not used here
            m.pulldown.close();
            m.title.show();
        }
    }
}
