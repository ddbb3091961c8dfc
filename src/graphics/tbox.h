// A filled rectangle with a one-pixel border around it, and pointer tests
// on it (the graphic window's parts are boxes).
#pragma once
#include <cstdint>

#include "graphics/tgraphic.h"

// The level between Tgraphic and Tbox; it adds nothing of its own.
class Tregion : public Tgraphic {};

class Tbox : public Tregion {
public:
    // The box covers x..x+width-1 by y..y+height-1; the position is taken
    // as given, not through place().
    void init(int16_t x, int16_t y, int16_t width, int16_t height, int16_t fill);
    // The border one pixel outside the box, in `border`; the box in its
    // fill colour. The caller hides and shows the pointer.
    void show(int16_t border);
    // As show(0) after a retrace, the box in the interleave pattern.
    void shade();
    int16_t getfill() const { return fill; }
    // 1 when the pointer is on the box.
    int16_t inside();
    // 0 at once without the left button; else waits for its release and
    // tells whether the pointer was on the box when it was pressed.
    int16_t clicked();

public:  // the object's state
    int16_t fill = 0;
    int16_t width = 0;
    int16_t height = 0;

private:
    void outline_and_fill(int16_t border, int pattern);
};
