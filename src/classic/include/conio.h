/* The console library of the text screen, for classic programs in C and
 * C++: keys, the cursor, the text window and its colours, screen blocks. */
#ifndef BRIX_CLASSIC_CONIO_H
#define BRIX_CLASSIC_CONIO_H

#include "brix_classic.h"

enum text_modes { LASTMODE = -1, BW40 = 0, C40 = 1, BW80 = 2, C80 = 3, MONO = 7, C4350 = 64 };

struct text_info {
    unsigned char winleft, wintop, winright, winbottom;
    unsigned char attribute, normattr;
    unsigned char currmode;
    unsigned char screenheight, screenwidth;
    unsigned char curx, cury;
};

#define _NOCURSOR 0
#define _SOLIDCURSOR 1
#define _NORMALCURSOR 2

BRIX_C_BEGIN

/* Kept for the programs that set them: output always goes straight into
 * screen memory, and the window always scrolls. */
extern int directvideo;
extern int _wscroll;

int kbhit(void);
int getch(void);
int getche(void);
int ungetch(int ch);
int putch(int ch);
int cputs(const char* s);
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
/* Reads a line with echo into s[2]..., at most s[0] characters; s[1] gets
 * the count. Returns s + 2. */
char* cgets(char* s);
int cscanf(const char* format, ...) __attribute__((format(scanf, 1, 2)));
/* Prompts, then reads at most 8 characters without echo. */
char* brix_getpass(const char* prompt);

void gotoxy(int x, int y);
int wherex(void);
int wherey(void);
void window(int left, int top, int right, int bottom);
void textattr(int newattr);
void textcolor(int newcolor);
void textbackground(int newcolor);
void highvideo(void);
void lowvideo(void);
void normvideo(void);
void clrscr(void);
void clreol(void);
void delline(void);
void insline(void);
void _setcursortype(int cur_t);
void textmode(int newmode);
void gettextinfo(struct text_info* r);

/* gettext is also a name the compiler knows from message catalogues, and
 * C++'s locale headers declare that one: C++ gets the screen's as an
 * overload beside it. */
#ifndef __cplusplus
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wbuiltin-declaration-mismatch"
int gettext(int left, int top, int right, int bottom, void* destin);
#pragma GCC diagnostic pop
#else
int brix_gettext(int left, int top, int right, int bottom, void* destin) __asm__("gettext");
#endif
int puttext(int left, int top, int right, int bottom, const void* source);
int movetext(int left, int top, int right, int bottom, int destleft, int desttop);

/* Ports, as some compilers gave them in this header. */
int inp(unsigned port);
int outp(unsigned port, int value);
unsigned inpw(unsigned port);
unsigned outpw(unsigned port, unsigned value);

BRIX_C_END

#ifdef __cplusplus
inline int gettext(int left, int top, int right, int bottom, void* destin) {
    return brix_gettext(left, top, right, bottom, destin);
}
#endif

/* The console's getpass, beside the C library's of that name. */
#define getpass(prompt) brix_getpass(prompt)

#endif
