// Direct-to-screen colour text services: text at a position or centred,
// formatted variants, fills and recolouring, sliding text, the cursor,
// tick-counted pauses, the keyboard flush, shift states, video mode and the
// retrace wait.
#pragma once
#include <cstdint>

void printxy(int16_t x, int16_t y, int16_t fg, int16_t bg, const char* text);
void printfxy(int16_t x, int16_t y, int16_t fg, int16_t bg, const char* format, ...);
void printfxycur(int16_t x, int16_t y, int16_t fg, int16_t bg, const char* format, ...);
void printc(int16_t y, int16_t fg, int16_t bg, const char* text);
void printfc(int16_t y, int16_t fg, int16_t bg, const char* format, ...);
void printfccur(int16_t y, int16_t fg, int16_t bg, const char* format, ...);
void fillscreen(int16_t ch, int16_t fg, int16_t bg);
void setscreenattr(int16_t fg, int16_t bg);
void setattr(int16_t x, int16_t y, int16_t count, int16_t fg, int16_t bg);
void cursoroff();
void cursoron();
void textcolors(int16_t fg, int16_t bg);
void waitticks(int16_t n);
uint32_t getticks();
int16_t altdown();
int16_t ctrldown();
int16_t lshiftdown();
int16_t rshiftdown();
void flushkeys();
int16_t videomode();
void waitretrace();
void slideright(int16_t y, int16_t from, int16_t to, int16_t fg, int16_t bg, const char* text);
void slideleft(int16_t y, int16_t from, int16_t to, int16_t fg, int16_t bg, const char* text);
void slidedown(int16_t x, int16_t from, int16_t to, int16_t fg, int16_t bg, const char* text);
void slideup(int16_t x, int16_t from, int16_t to, int16_t fg, int16_t bg, const char* text);

// The screen width in cells of the current video mode (40 in mode 1, else 80).
int16_t screenwidth();
// The colour text screen memory (segment B800h).
uint8_t* textscreen();
