// The one mouse object of the library, over the mouse driver (int 33h).
#pragma once
#include <cstdint>

// Set by the graphics start-up; the mouse reads it.
extern int16_t ingraphics;

class Tmouse {
public:
    uint16_t reset();  // the driver's AX: FFFFh when one answers, 0 without
    void show();
    void hide();
    void lock();
    void unlock();
    void update();
    int16_t leftpressed();
    int16_t rightpressed();
    int16_t getx();
    int16_t gety();
    void setpos(int16_t x, int16_t y);
    void xrange(int16_t min, int16_t max);
    void yrange(int16_t min, int16_t max);
    void hideregion(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    int16_t doubleclick();
    void setshape(int16_t n);
    int16_t getshape();

    int16_t visible;
    int16_t shape;
    int16_t x;
    int16_t y;
    uint16_t regs[4];  // AX, BX, CX, DX
    uint16_t buttons;
    uint16_t clicks;
    uint32_t clicktime;
    int16_t locked;

private:
    void call();
};

// The program's one mouse (zero-initialised static storage).
extern Tmouse the_mouse;
