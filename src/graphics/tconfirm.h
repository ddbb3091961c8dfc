// A small modal OK/CANCEL dialog: a 200x60 sunken panel with a one-line
// prompt and two text buttons. run() keeps the screen beneath, draws the
// dialog, waits for a choice by mouse or keyboard (ENTER is OK, ESC is
// CANCEL), puts the screen back and returns the choice.
//
// The choice is the button the press began on, wherever the button is
// released; a key waiting when the button is let go (ENTER or ESC) is read
// in the same pass and overrides it. Once a choice is made, later runs return it at once (after
// drawing and restoring the dialog) until init() is called again. Without
// the memory to keep the screen beneath, the dialog still runs and answers,
// and is left on the screen.
#pragma once
#include <cstdint>

#include "graphics/tgbutton.h"
#include "graphics/tgraphic.h"
#include "graphics/tpanel.h"

class Tconfirm : public Tgraphic {
public:
    Tconfirm() = default;
    ~Tconfirm();
    Tconfirm(const Tconfirm&) = delete;
    Tconfirm& operator=(const Tconfirm&) = delete;

    // The dialog covers x..x+200 by y..y+60; the prompt is cut at 89
    // characters.
    void init(int16_t x, int16_t y, const char* prompt);
    // 1 for OK, 0 for CANCEL.
    int16_t run();

public:  // the object's state
    Tgbutton ok;
    Tgbutton cancel;
    Tpanel panel;
    char prompt[90] = {};
    uint8_t* saved = nullptr;  // far heap, while run() is active
    int16_t result = 2;        // 2 while no choice is made

private:
    void draw();
    void take_mouse_choice();
    void take_key_choice();
};
