/* The BGI graphics library for classic programs, in C and C++: the
 * EGAVGA driver (VGA modes 0-2, EGA modes 0-1), the VGA256 user driver and
 * the stroked fonts are linked in. See docs/graphics-library.md. */
#ifndef BRIX_CLASSIC_GRAPHICS_H
#define BRIX_CLASSIC_GRAPHICS_H

#include "brix_classic.h"

enum graphics_drivers {
    DETECT, CGA, MCGA, EGA, EGA64, EGAMONO, IBM8514, HERCMONO, ATT400, VGA, PC3270,
    CURRENT_DRIVER = -1
};

enum graphics_modes {
    CGAC0 = 0, CGAC1 = 1, CGAC2 = 2, CGAC3 = 3, CGAHI = 4,
    MCGAC0 = 0, MCGAC1 = 1, MCGAC2 = 2, MCGAC3 = 3, MCGAMED = 4, MCGAHI = 5,
    EGALO = 0, EGAHI = 1, EGA64LO = 0, EGA64HI = 1, EGAMONOHI = 0,
    HERCMONOHI = 0,
    ATT400C0 = 0, ATT400C1 = 1, ATT400C2 = 2, ATT400C3 = 3, ATT400MED = 4, ATT400HI = 5,
    VGALO = 0, VGAMED = 1, VGAHI = 2,
    PC3270HI = 0, IBM8514LO = 0, IBM8514HI = 1
};

enum graphics_errors {
    grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3, grInvalidDriver = -4,
    grNoLoadMem = -5, grNoScanMem = -6, grNoFloodMem = -7, grFontNotFound = -8, grNoFontMem = -9,
    grInvalidMode = -10, grError = -11, grIOerror = -12, grInvalidFont = -13, grInvalidFontNum = -14,
    grInvalidDeviceNum = -15, grInvalidVersion = -18
};

enum CGA_COLORS {
    CGA_LIGHTGREEN = 1, CGA_LIGHTRED = 2, CGA_YELLOW = 3,
    CGA_LIGHTCYAN = 1, CGA_LIGHTMAGENTA = 2, CGA_WHITE = 3,
    CGA_GREEN = 1, CGA_RED = 2, CGA_BROWN = 3,
    CGA_CYAN = 1, CGA_MAGENTA = 2, CGA_LIGHTGRAY = 3
};

enum EGA_COLORS {
    EGA_BLACK = 0, EGA_BLUE = 1, EGA_GREEN = 2, EGA_CYAN = 3, EGA_RED = 4, EGA_MAGENTA = 5,
    EGA_BROWN = 20, EGA_LIGHTGRAY = 7, EGA_DARKGRAY = 56, EGA_LIGHTBLUE = 57, EGA_LIGHTGREEN = 58,
    EGA_LIGHTCYAN = 59, EGA_LIGHTRED = 60, EGA_LIGHTMAGENTA = 61, EGA_YELLOW = 62, EGA_WHITE = 63
};

enum line_styles { SOLID_LINE, DOTTED_LINE, CENTER_LINE, DASHED_LINE, USERBIT_LINE };
enum line_widths { NORM_WIDTH = 1, THICK_WIDTH = 3 };

enum putimage_ops { COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT };

enum fill_patterns {
    EMPTY_FILL, SOLID_FILL, LINE_FILL, LTSLASH_FILL, SLASH_FILL, BKSLASH_FILL, LTBKSLASH_FILL,
    HATCH_FILL, XHATCH_FILL, INTERLEAVE_FILL, WIDE_DOT_FILL, CLOSE_DOT_FILL, USER_FILL
};

enum font_names {
    DEFAULT_FONT, TRIPLEX_FONT, SMALL_FONT, SANS_SERIF_FONT, GOTHIC_FONT, SCRIPT_FONT,
    SIMPLEX_FONT, TRIPLEX_SCR_FONT, COMPLEX_FONT, EUROPEAN_FONT, BOLD_FONT
};
#define HORIZ_DIR 0
#define VERT_DIR 1
#define USER_CHAR_SIZE 0

enum text_just { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };

#define MAXCOLORS 15

struct palettetype {
    unsigned char size;
    signed char colors[MAXCOLORS + 1];
};
struct linesettingstype {
    int linestyle;
    unsigned upattern;
    int thickness;
};
struct textsettingstype {
    int font, direction, charsize, horiz, vert;
};
struct fillsettingstype {
    int pattern, color;
};
struct pointtype {
    int x, y;
};
struct viewporttype {
    int left, top, right, bottom, clip;
};
struct arccoordstype {
    int x, y, xstart, ystart, xend, yend;
};

BRIX_C_BEGIN

/* The drivers and fonts linked in, to register as the classic programs
 * did (registering is optional: they are always there). */
void EGAVGA_driver(void);
void CGA_driver(void);
void Herc_driver(void);
void ATT_driver(void);
void PC3270_driver(void);
void IBM8514_driver(void);
void triplex_font(void);
void small_font(void);
void sansserif_font(void);
void gothic_font(void);
extern int EGAVGA_driver_far[];
extern int CGA_driver_far[];
extern int Herc_driver_far[];
extern int ATT_driver_far[];
extern int PC3270_driver_far[];
extern int IBM8514_driver_far[];
extern int triplex_font_far[];
extern int small_font_far[];
extern int sansserif_font_far[];
extern int gothic_font_far[];

int registerbgidriver(void (*driver)(void));
int registerfarbgidriver(void* driver);
int registerbgifont(void (*font)(void));
int registerfarbgifont(void* font);
int installuserdriver(const char* name, int (*detect)(void));
int installuserfont(const char* name);

void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
void detectgraph(int* graphdriver, int* graphmode);
int graphresult(void);
char* grapherrormsg(int errorcode);
void closegraph(void);
void restorecrtmode(void);
void setgraphmode(int mode);
int getgraphmode(void);
int getmaxmode(void);
void getmoderange(int graphdriver, int* lomode, int* himode);
char* getdrivername(void);
char* getmodename(int mode_number);
void graphdefaults(void);
unsigned setgraphbufsize(unsigned bufsize);

int getmaxx(void);
int getmaxy(void);
int getmaxcolor(void);
void getaspectratio(int* xasp, int* yasp);
void setaspectratio(int xasp, int yasp);
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(struct viewporttype* viewport);
void clearviewport(void);
void cleardevice(void);

void setcolor(int color);
int getcolor(void);
void setbkcolor(int color);
int getbkcolor(void);
void setlinestyle(int linestyle, unsigned upattern, int thickness);
void getlinesettings(struct linesettingstype* lineinfo);
void setfillstyle(int pattern, int color);
void setfillpattern(const char* upattern, int color);
void getfillpattern(char* pattern);
void getfillsettings(struct fillsettingstype* fillinfo);
void setwritemode(int mode);

void putpixel(int x, int y, int color);
unsigned getpixel(int x, int y);
void line(int x1, int y1, int x2, int y2);
void linerel(int dx, int dy);
void lineto(int x, int y);
void moveto(int x, int y);
void moverel(int dx, int dy);
int getx(void);
int gety(void);
void rectangle(int left, int top, int right, int bottom);
void drawpoly(int numpoints, const int* polypoints);
void fillpoly(int numpoints, const int* polypoints);
void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
void floodfill(int x, int y, int border);
void arc(int x, int y, int stangle, int endangle, int radius);
void circle(int x, int y, int radius);
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
void fillellipse(int x, int y, int xradius, int yradius);
void pieslice(int x, int y, int stangle, int endangle, int radius);
void sector(int x, int y, int stangle, int endangle, int xradius, int yradius);
void getarccoords(struct arccoordstype* arccoords);

void settextjustify(int horiz, int vert);
void settextstyle(int font, int direction, int charsize);
void gettextsettings(struct textsettingstype* texttypeinfo);
void setusercharsize(int multx, int divx, int multy, int divy);
void outtext(const char* textstring);
void outtextxy(int x, int y, const char* textstring);
int textwidth(const char* textstring);
int textheight(const char* textstring);

unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* bitmap);
void putimage(int left, int top, const void* bitmap, int op);

void setactivepage(int page);
void setvisualpage(int page);
void setpalette(int colornum, int color);
void setallpalette(const struct palettetype* palette);
void getpalette(struct palettetype* palette);
struct palettetype* getdefaultpalette(void);
int getpalettesize(void);
void setrgbpalette(int colornum, int red, int green, int blue);

/* The library's memory: a program may define these two itself, as the
 * classic library let it; the library's own take from the C heap. */
void far* far _graphgetmem(unsigned size);
void far _graphfreemem(void far* ptr, unsigned size);

BRIX_C_END

#endif
