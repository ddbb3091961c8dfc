// The end of the graphics half: the interlude in text mode, then the thanks
// and how to order the library.
#include "bgi/graphics.h"
#include "console/console.h"
#include "demo/demo.h"
#include "demo/graphics_screens.h"
#include "graphics/tpanel.h"
#include "mouse/tmouse.h"
#include "runtime/conio.h"

namespace {

struct Line {
    int16_t y;
    const char* text;
};

constexpr Line kThanks[] = {
    {75, "Thank you for previewing the Brixtanola library from"},
    {90, "Tamberlyn."},
    {120, "The complete library holds every object you have seen in this"},
    {135, "demonstration, and those it had no time for: the sound queue,"},
    {150, "bitmaps, graphic check boxes and radio buttons, graphic windows,"},
    {165, "a confirmation dialog and the 256 colour modes, together with"},
    {180, "its full source code and the KELVORAD image editor."},
    {210, "To order your copy, write to"},
    {230, "Tamberlyn, Brixtanola Library Orders"},
    {245, "and give your name, your address and your compiler."},
    {275, "Registered users receive every update of the library free"},
    {290, "for one year, and help by mail whenever they need it."},
    {325, "Press any key or the right mouse key to end the demonstration."},
};

}  // namespace

void graphics_closing() {
    thats_not_all();
    setgraphmode(VGAHI);  // clears the screen to black
    waitticks(18);

    setfillstyle(SOLID_FILL, 3);
    bar(0, 0, getmaxx(), getmaxy() - 40);  // the strip below stays black
    Tframe around;
    around.init(20, 50, int16_t(getmaxx() - 40), 330, THICK);
    around.show();
    for (const Line& line : kThanks) heading(line.y, line.text);

    while (!kbhit() && !right_button_asked()) {
    }
    flushkeys();
}
