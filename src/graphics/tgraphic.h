// The base of the graphics objects: a pen colour, a position, and the
// viewport in force when the object was made.
#pragma once
#include <cstdint>

// Set to 1 by the graphics start-up of Tgscreen; the mouse reads it.
extern int16_t ingraphics;

// The viewport settings captured at construction.
struct Tviewport {
    int16_t left, top, right, bottom, clip;
};

class Tgraphic {
public:
    Tgraphic();

    // Virtual operations, in this order; derived classes add theirs after.
    virtual void draw();                        // the pen colour at (x, y)
    virtual void place(int16_t dx, int16_t dy); // x, y = dx, dy + the viewport's origin
    virtual void erase();                       // draws nothing: the screen stays
    // After the three, so they keep the first slots; an object may be
    // deleted through a pointer to its base.
    virtual ~Tgraphic() = default;

    void init(int16_t dx, int16_t dy, int16_t colour);
    void restoreview();
    void relocate(int16_t dx, int16_t dy);
    void setpen(int16_t colour) { pen = colour; }
    int16_t getpen() const { return pen; }
    int16_t getx() const { return int16_t(x + view.left); }
    int16_t gety() const { return int16_t(y + view.top); }

public:  // the object's state
    int16_t x = 0;
    int16_t y = 0;
    int16_t pen = 0;
    Tviewport view;
};
