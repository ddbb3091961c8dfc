// VGA palette and display effects through the video BIOS (interrupt 10h):
// fades, instant black, colour slides, any mix for a colour, the standard
// palette, gray shades, the palette registers, the border, blinking or
// bright backgrounds, and the display switched off and on. No function waits
// between its BIOS calls or checks that a VGA is there.
#pragma once
#include <cstdint>

void fadein(int16_t color);   // colours 1-15 from black to their standard value
void fadeout(int16_t color);  // colours 1-15 from their standard value to black
void setblack(int16_t color);
void resetpalette();          // colours 1-15; colour 0 is left alone
void slidebluetocyan();
void slidecyantoblue();
void slidebluetored();
void slideredtoblue();
void slidebluetomagenta();
void slidemagentatoblue();
void setrgb(int16_t color, int16_t red, int16_t green, int16_t blue);  // colours 0-15
void grayscale();             // DAC registers 0-254

// A palette buffer: the 16 attribute palette registers, then the overscan,
// 17 bytes of whatever byte type the caller keeps them in.
constexpr int kPaletteBufferSize = 17;
void readpalette(void* buffer);
void writepalette(const void* buffer);
void restorepalette(const void* buffer);

void bordercolor(int16_t color);
void blinkoff();
void blinkon();
void screenoff();
void screenon();
