// The console library of the text screen: keys, the hardware cursor, the
// current text window with its colours, and screen blocks.
#pragma once
#include <cstdint>

int kbhit();    // non-zero when a key is waiting
int getch();    // reads a key without echo; an extended key reads as 0, then its scan code
int ungetch(int ch);  // pushes one character back for the next getch; EOF if one is already back
int getche();

void gotoxy(int x, int y);  // within the current text window, 1-based
int wherex();
int wherey();
void window(int left, int top, int right, int bottom);
void textattr(int attr);
void textcolor(int color);
void textbackground(int color);
void clrscr();              // clears the current window in the current attribute
void clreol();
int putch(int ch);
int cputs(const char* s);
int cprintf(const char* format, ...);
// Whether output that runs past the last line of the window scrolls it (on
// at start). Off, the window stands and the cursor stays on its last line:
// a frame can be drawn to the last cell of the screen.
void set_window_scroll(bool on);

// Copies the screen block (left, top)-(right, bottom) into `dest` (two bytes
// a cell) and back; 1 on success, 0 when the block is not on the screen.
int gettext(int left, int top, int right, int bottom, void* dest);
int puttext(int left, int top, int right, int bottom, const void* source);
int movetext(int left, int top, int right, int bottom, int destleft, int desttop);

struct text_info {
    std::uint8_t winleft, wintop, winright, winbottom;
    std::uint8_t attribute, normattr;
    std::uint8_t currmode;
    std::uint8_t screenheight, screenwidth;
    std::uint8_t curx, cury;
};
void gettextinfo(text_info* r);

// The text modes the console library knows. LASTMODE is the text mode
// that was in force before the last textmode(); C4350 gives 80x25 here.
enum text_modes { BW40 = 0, C40 = 1, BW80 = 2, C80 = 3, MONO = 7, C4350 = 64, LASTMODE = -1 };
void textmode(int mode);
