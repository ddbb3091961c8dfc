// Tcheckbox: a three-cell box "[ ]" that shows an "X" when checked. It reads
// no keys; the caller toggles it.
#pragma once
#include <cstdint>

class Tcheckbox {
public:
    Tcheckbox(int16_t x, int16_t y, int16_t fg, int16_t bg) : x(x), y(y), fg(fg), bg(bg) {}
    ~Tcheckbox() = default;

    void show();
    void check();
    void uncheck();
    int ischecked() const { return checked; }
    // The hardware cursor to the cell between the brackets.
    void setcursor();
    int mousein();

    int16_t x;  // the "[" cell
    int16_t y;
    int16_t fg;
    int16_t bg;
    int16_t checked = 0;
};
