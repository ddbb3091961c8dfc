// Bevelled light-grey rectangles that look raised above the screen or sunk
// into it.
//
// Tpanel::show() waits for a retrace, does NOT hide the pointer (the caller
// hides it around the drawing), and leaves the fill style solid light grey,
// the colour that of the shadowed edges, and the current position at
// (x+width, y+height) for THICK, (x+width, y) for THIN. The line style and write mode
// in force are used as they are. Tframe::show() is two panel shows, so two
// retraces, with the same effects.
#pragma once
#include <cstdint>

#include "graphics/tgraphic.h"

enum Trelief : int16_t { SUNKEN = 0, RAISED = 1 };
enum Tpanelstyle : int16_t { THICK = 0, THIN = 1 };

class Tpanel : public Tgraphic {
public:
    // The panel covers x..x+width by y..y+height (width+1 by height+1
    // pixels). Any non-zero relief is raised, any non-zero style thin.
    // Stores only; the next show() draws.
    void init(int16_t x, int16_t y, int16_t width, int16_t height, int16_t relief, int16_t style);
    virtual void show();

public:  // the object's state
    int16_t width = 0;
    int16_t height = 0;
    int16_t relief = RAISED;
    int16_t style = THICK;
};

// A raised panel with a sunken one inset by 4 pixels: a framed area.
class Tframe : public Tgraphic {
public:
    void init(int16_t x, int16_t y, int16_t width, int16_t height, int16_t style);
    virtual void show();
    virtual ~Tframe() = default;

public:  // the object's state
    Tpanel outer;
    Tpanel inner;
};
