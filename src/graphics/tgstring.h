// Tgstring: a one-line text field for the graphics screen, in the default
// 8x8 font on a light-grey bar inside a sunken thin panel, with a caret (a
// vertical line) that blinks. The graphics-mode counterpart of Tstring.
//
// With w the width of "x" and h the height of "H" (8 and 8 in the default
// font), a field made by init(x, y, chars, caps) has:
//   length  chars x w + 2, its capacity n = (length - 2) / w characters
//           (at most 80);
//   bar     (x - 2, y - h + 1)-(x + length + 2, y + h - 2), in bg;
//   panel   sunken, thin, at (x - 4, y - h - 1), length + 8 by h + 10;
//   text    at (x, y), left justified and centred on row y;
//   caret   column caretx = x + index x w - 1 (just left of the character at
//           the insertion point), rows y - h + 2 to y + h - 2.
// `curx` is x + the insertion point's index (a column plus a count).
//
// What the calls do to the screen and the graphics library's state:
//   show()        hides the pointer while it draws and shows it after; waits
//                 for a retrace before the text.
//   poll()        waits for a retrace before each redraw of the text (and
//                 before repainting the bar for BACKSPACE); the caret's
//                 drawing hides the pointer only when the pointer is near.
//   drawcaret(), erasecaret(), blink()
//                 hide the pointer only while it lies in the near zone,
//                 x - 20 < px < x + length + 20 and y - 20 < py < y + 40, and
//                 show it again; no retrace wait. The viewport is the whole
//                 screen while the caret is drawn, then put back.
//   input(), forminput()
//                 what poll() and the caret calls do, step after step.
// They leave changed: the colour (fg), the line style (solid, normal width),
// the fill style (solid, in bg or light grey), the text justification (left,
// vertical centre), the text style (default font, horizontal, size 1) and the
// write mode (copy). init() and reset() select that text style too.
#pragma once
#include <cstdint>

#include "textui/tstring.h"

class Tgstring : public Tstring {
public:
    // Draws nothing. chars is kept within 0..80.
    void init(int16_t x, int16_t y, int16_t chars, int16_t caps);
    // As init() with the place, length and caps kept.
    void reset();
    void show();
    // One editing step: at most one waiting key.
    void poll();
    // Until ENTER or ESC; the caret is drawn first and erased at the end.
    int input();
    // Until ENTER, ESC, UP or DOWN; the caret shows at its first blink, and
    // is erased at the end.
    int forminput();
    void drawcaret();
    void erasecaret();
    // Toggles the caret when 5 clock ticks have passed since the last
    // toggle of any field.
    void blink();
    // Copies at most the field's capacity of s; nothing is redrawn.
    void setstr(const char* s);

    int16_t getcaretx() const { return caretx; }
    int16_t iscaretvisible() const { return caretvisible; }
    int16_t getcurx() const { return curx; }
    int16_t getlength() const { return length; }

    // The field's own state after that of Tstring, open like it: the
    // caret's pixel column (x + index x w - 1) and whether the caret is in
    // its drawn phase.
    int16_t caretx = 0;
    int16_t caretvisible = 0;

    // Text-screen operations that have no meaning on the graphics screen.
    void hide(int16_t) = delete;
    int mouseinput() = delete;
    int mousein() = delete;

private:
    static int16_t charw();
    static int16_t charh();
    int16_t capacity() const;
    int16_t index() const { return int16_t(curx - x); }
    static void textstyle();
    void caretline(int16_t colour);
    void repaintbar();
    void drawtext();
    void redrawcaret();
    void key_extended(int code);
    void key_backspace();
    void key_character(int c);
};
