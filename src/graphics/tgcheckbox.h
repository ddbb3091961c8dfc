// A graphics-mode check box or radio button with a text label: an 11x11
// sunken box (or a circle of radius 5) at the left, the label from x+15.
// The control covers x..x+width by y..y+10.
#pragma once
#include <cstdint>

#include "graphics/tgraphic.h"

class Tgcheckbox : public Tgraphic {
public:
    Tgcheckbox() = default;
    ~Tgcheckbox();
    Tgcheckbox(const Tgcheckbox&) = delete;
    Tgcheckbox& operator=(const Tgcheckbox&) = delete;

    // The position and a copy of the label, not checked; the width is the
    // label's in the text settings in force, plus 25.
    void init(int16_t x, int16_t y, const char* label);

    void drawbox();    // the check-box look, with its X when checked
    void check();      // the X; checked
    void uncheck();    // an empty box; not checked
    void drawround();  // the radio-button look, without its dot
    void dot();        // the radio dot; selected
    void undot();      // no dot; not selected
    int16_t selected() const { return checked; }
    int16_t inside();

public:  // the object's state
    int16_t checked = 0;
    char* label = nullptr;
    int16_t width = 0;

private:
    void face();
    void xmark();
    void caption();
};
