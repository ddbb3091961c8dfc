// Tbutton: a one-line pushbutton: a green bar with a black label, one
// highlighted hot letter and a grey drop shadow, drawn raised or pressed in.
// It reads no keys; the caller picks the trigger and animates the press.
#pragma once
#include <cstdint>

class Tbutton {
public:
    // label: at most 40 characters (a longer one is cut); hot: 1-based
    // position of the hot letter in the label.
    Tbutton(int16_t x, int16_t y, const char* label, int16_t hot);
    ~Tbutton() = default;

    // bg: the colour of the surface around the button.
    void show(int16_t bg);
    void press(int16_t bg);
    int mousein();
    int ispressed() const { return pressed; }

    static constexpr int kMaxLabel = 40;

    int16_t x;
    int16_t y;
    uint16_t width;    // the label with one blank cell on each side
    uint16_t pressed = 0;
    uint16_t hot;      // offset of the hot letter's cell from x
    char face[81];     // width full blocks
    char shadow[81];   // width upper half blocks
    char label[kMaxLabel + 1];
};
