// A graphics-mode pushbutton: a light-grey bevelled face with a centred
// text label or a 20x20 picture read from a ".btn" file. It has a released
// look (show) and a pressed look (press); when to act is the caller's
// choice.
//
// show() and press() hide the pointer before drawing and show it after;
// neither waits for a retrace. Both leave the BGI state changed: line style
// solid and one pixel wide, write mode COPY_PUT, colour dark grey, a solid
// fill (dark grey after show, light grey after press) and, for text
// buttons, the default font at size 1 centred both ways. init() leaves the
// text justification centred both ways and draws nothing.
#pragma once
#include <cstdint>

#include "graphics/image_file.h"
#include "graphics/tgraphic.h"

class Tgbutton : public Tgraphic {
public:
    // x, y are relative to the viewport in force (read again here). An
    // image button reads the 20x20 face from `text` + ".btn" in the current
    // directory, the base name cut to 8 characters; a text button keeps
    // `text` as its label, cut to 39 characters, and is as large as the
    // label in the text settings in force, plus 10 by 12. A missing or
    // short ".btn" file, or one whose block is not a 20x20 picture, leaves
    // the button without a picture: it draws its bare face.
    void init(int16_t x, int16_t y, const char* text, int16_t isimage);
    virtual void show();   // released
    virtual void press();  // pressed: content one pixel right and down

    // 1 when the pointer is on x..x+width-2 by y..y+height-2.
    int16_t inside();
    // 0 at once without the left button; else waits for its release and
    // tells whether the pointer was inside when it was pressed.
    int16_t clicked();

    int16_t getwidth() const { return width; }
    int16_t getheight() const { return height; }
    // The face picture, null for a text button or an unreadable file.
    const std::uint8_t* image() const { return picture.get(); }

public:  // the object's state
    int16_t enabled = 0;
    int16_t width = 0;
    int16_t height = 0;
    char label[40] = {};
    int16_t isimage = 0;
    ImageBlock picture;

private:
    void load_face(const char* base);
    void draw_content(int dx);
};
