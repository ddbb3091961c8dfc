// Tnumeral: a right-aligned numeric field, entered like a pocket calculator
// from its right edge, read back as an int, a long or a float.
#pragma once
#include <cstdint>

#include "textui/tstring.h"

class Tnumeral : public Tstring {
public:
    // isfloat 1: the field takes a decimal point; 0: whole numbers only.
    void init(int16_t x, int16_t y, int16_t length, int16_t isfloat);
    void show();
    void poll();
    int input();
    // Ends on ENTER, ESC, UP and DOWN ARROW; TAB only redraws the field.
    int forminput();
    int mouseinput();

    // Each conversion is made whatever the field holds; asking a field for
    // the wrong type also prints a message on row 1 and beeps.
    int16_t getint();
    int32_t getlong();
    double getfloat();

    uint16_t isfloat = 0;
    int16_t right = 0;  // the field's rightmost column: the text ends there

private:
    void printright();
    void deletelast();
    void append(int c);
};
