// The window tutorial: each line of example code is printed, then done.
#include "console/console.h"
#include "demo/demo.h"
#include "demo/screen_fills.h"
#include "demo/text_prompts.h"
#include "textui/twindow.h"

namespace {

constexpr const char* kFeatures[] = {
    "Change foreground and background colors",
    "Print to a specific window",
    "Specify shadow or no shadow",
    "Have the window tell you all of it's details",
    "Never fear corrupted or lost memory, as a Twindow",
    "frees all of its accociated memory when it leaves scope",
};

constexpr const char* kPower[] = {
    "What you have just seen is just a small sampling of the power",
    "that the Twindow class of the Brixtanola library puts under your",
    "control as a programmer.  With a Twindow you can also:",
};

void title_slide() {
    clear_to_colour(1);
    waitticks(12);
    slideright(12, 1, 37, 14, 1, "Windows");
    waitticks(36);
    slideright(12, 37, 74, 14, 1, "Windows");
}

// Steps 3-8: the window built, reframed, cleared, titled and headed.
void build_the_window(Twindow& the_window) {
    fill_with_shade();
    waitticks(18);
    printxy(20, 10, 15, 1, "With this simple piece of code...");
    printxy(25, 12, 15, 1, "Twindow the_window;");
    printxy(25, 13, 15, 1, "the_window.init(10,5,71,20,14,4,1,7);");
    waitticks(54);
    printxy(20, 15, 15, 1, "You have created this window...");
    waitticks(54);

    the_window.init(10, 5, 71, 20, 14, 4, 1, 7);
    the_window.show();
    waitticks(54);

    printxy(20, 8, 15, 4, "Want to change the border?  Try this...");
    printxy(25, 10, 15, 4, "the_window.setborder(DOUBLE);");
    printxy(25, 11, 15, 4, "the_window.border();");
    waitticks(54);
    the_window.setborder(DOUBLE);
    the_window.border();
    waitticks(54);

    printxy(20, 14, 15, 4, "Now to clear the window...");
    printxy(25, 16, 15, 4, "the_window.fill();");
    waitticks(54);
    the_window.fill();
    waitticks(54);

    printxy(20, 10, 15, 4, "Let's add a title. We'll call it Window 1.");
    printxy(25, 12, 15, 4, "the_window.title(\"Window 1\");");
    printxy(25, 13, 15, 4, "the_window.border();");
    waitticks(54);
    the_window.title("Window 1");
    the_window.border();
    waitticks(54);

    the_window.fill();
    printxy(20, 10, 15, 4, "No, how about a heading instead of a title.");
    printxy(25, 12, 15, 4, "the_window.divider(HOR,DOUBLE,2);");
    printxy(25, 13, 15, 4, "the_window.wprintc(1,15,4,\"Window 1\");");
    waitticks(54);
    the_window.title("");
    the_window.border();
    the_window.divider(HOR, DOUBLE, 2);
    the_window.wprintc(1, 15, 4, "Window 1");
    waitticks(54);
}

// Steps 9-13: shown, zoomed and hidden again.
void show_zoom_hide(Twindow& the_window) {
    the_window.hide();
    fill_with_shade();
    waitticks(18);
    printc(10, 15, 1, "You can display a window like this...");
    printc(12, 15, 1, "the_window.show();");
    waitticks(54);
    the_window.show();
    waitticks(36);
    the_window.hide();

    fill_with_shade();
    waitticks(18);
    printc(10, 15, 1, "Or ZOOM it like this...");
    printc(12, 15, 1, "the_window.zoom();");
    waitticks(54);
    the_window.zoom();
    waitticks(36);

    printc(10, 15, 4, "Hide a window with this call...");
    printc(12, 15, 4, "the_window.hide();");
    waitticks(54);
    the_window.hide();
    fill_with_shade();
    waitticks(54);
}

// Steps 14-16: eight cascading windows, one over them, all taken down again.
void overlapping_windows() {
    Twindow cascade[8];
    for (int i = 0; i < 8; ++i) {
        cascade[i].init(int16_t(18 + 3 * i), int16_t(4 + 2 * i), int16_t(38 + 3 * i),
                        int16_t(8 + 2 * i), int16_t(i + 1), int16_t(i), 1, 7);
        cascade[i].setborder(DOUBLE);
        cascade[i].show();
    }
    Twindow notice;
    notice.init(5, 8, 76, 12, 15, 1, 1, 7);
    notice.setborder(DOUBLE);
    notice.zoom();
    notice.wprintc(2, 15, 1, "Windows can overlap, and any underlying image is saved.");
    waitticks(72);
    notice.hide();
    waitticks(18);
    for (int i = 7; i >= 0; --i) {
        cascade[i].hide();
        waitticks(18);
    }
}

// Steps 17-21: the features window and the wait for ENTER.
void features() {
    Twindow list;
    list.init(4, 3, 77, 18, 0, 3, 1, 7);
    list.setborder(DOUBLE);
    list.zoom();
    list.divider(HOR, DOUBLE, 2);
    list.wprintc(1, 14, 3, "***  Features  ***");
    for (int i = 0; i < 3; ++i) printc(int16_t(7 + i), 0, 3, kPower[i]);
    for (int i = 0; i < 6; ++i) printc(int16_t(11 + i), 15, 3, kFeatures[i]);
    waitticks(72);
    printc(25, 143, 1, "Press <ENTER> to continue...");
    wait_enter_or_leave();
}

}  // namespace

void window_tutorial() {
    Twindow the_window;
    title_slide();
    build_the_window(the_window);
    show_zoom_hide(the_window);
    overlapping_windows();
    features();
}
