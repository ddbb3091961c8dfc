// The overview of the text-mode objects: one sample of each, none of them
// interactive.
#include "console/console.h"
#include "demo/demo.h"
#include "demo/text_prompts.h"
#include "textui/tbutton.h"
#include "textui/tcheckbox.h"
#include "textui/tdate.h"
#include "textui/tmenu.h"
#include "textui/tstring.h"
#include "textui/twindow.h"

void features_screen() {
    Twindow frame;
    frame.init(1, 1, 80, 25, 15, 1, 0, 0);
    frame.title(" Brixtanola ");
    frame.show();
    frame.divider(HOR, DOUBLE, 2);
    printc(2, 14, 1, "Text Mode Features");
    waitticks(18);

    Twindow sample;
    sample.init(10, 5, 20, 10, 0, 3, 1, 9);
    sample.zoom();
    printxy(11, 12, 14, 1, "Windows");
    waitticks(36);

    // The opening screen left an ENTER pushed back: choose() draws the menu
    // and returns at once, its bar on the first item.
    char items[4][80] = {"", "Item 1", "Item 2", "Item 3"};
    Tmenu menu;
    menu.init(3, items, 35, 5, 15, 15, 4, 14, 0, 1, 9);
    menu.setborder(DOUBLE);
    menu.choose();
    printxy(39, 12, 14, 1, "Menus");
    waitticks(36);

    Tbutton start(64, 6, " Start ", 2);
    Tbutton stop(64, 8, " Stop  ", 3);
    start.show(1);
    stop.show(1);
    printxy(65, 12, 14, 1, "Buttons");
    waitticks(36);

    Tstring name;
    name.init(20, 18, 15, 0);
    name.setcolors(14, 0);
    name.show();
    Tdate date;
    date.init(20, 20);
    date.setcolors(14, 0);
    date.show();
    printxy(10, 18, 11, 1, "Name: ");
    printxy(10, 20, 11, 1, "Date: ");
    printxy(10, 22, 14, 1, "String Input");
    waitticks(36);

    Tcheckbox yes(60, 18, 15, 1);
    Tcheckbox no(60, 20, 15, 1);
    yes.show();
    no.show();
    yes.check();
    printxy(55, 18, 15, 1, "Yes");
    printxy(55, 20, 15, 1, "No ");
    printxy(55, 22, 14, 1, "Check Boxes");
    waitticks(36);

    printc(24, 143, 1, "Press <ENTER> to continue");
    flushkeys();
    wait_enter_or_leave();
}
