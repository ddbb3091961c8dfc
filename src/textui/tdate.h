// Tdate: an eight-cell MM/DD/YY date field. The user types the digits into
// the mask "  /  /  "; ENTER checks the date.
#pragma once
#include <cstdint>

#include "textui/tstring.h"

class Tdate : public Tstring {
public:
    void init(int16_t x, int16_t y);
    void show();
    // Blocking entry until ENTER or ESC; ENTER checks the date. Returns 1.
    int input();
    void verify();
    // valid; beeps first when the date is not valid.
    int isvalid();
    char* getdate() { return str; }
    // Back to the empty mask "  /  /  ", the cursor on the first cell;
    // nothing is redrawn. (Emptying the text would lose the slashes.)
    void clear();
    // The date as the number YYMMDD.
    int32_t getlong() const;

    // The string field's editing steps would break the mask.
    void poll() = delete;
    int forminput() = delete;
    int mouseinput() = delete;

    static constexpr int16_t kLength = 8;

    uint16_t valid = 0;  // the result of the last check

private:
    bool onslash(int16_t column) const { return column == x + 2 || column == x + 5; }
    void redraw();
    void erasebackwards();
    void erase();
    void typedigit(char digit);
};
