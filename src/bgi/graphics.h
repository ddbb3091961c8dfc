// The graphics library: a BGI-compatible set of drawing calls over the
// VGA's pixel pages, with the EGAVGA driver (VGA modes 0-2, EGA modes 0-1)
// and the VGA256 user driver (mode 0, 320x200x256) linked in.
//
// Coordinates are pixels relative to the current viewport; every drawing
// call clips to the viewport when its clip flag is set, and always to the
// screen. Drawing writes the active page and never presents: the host shows
// the visual page at its next poll point.
//
// Image blocks (getimage/putimage, and the files the library stores them
// in): a little-endian word width-1, a word height-1, then the rows top to
// bottom. In the 16-colour modes each row holds four bit planes of
// (width+7)/8 bytes each, plane 0 first, the leftmost pixel in the most
// significant bit; in the 256-colour mode a row is width bytes. Two spare
// bytes end the block. imagesize() gives the whole length.
#pragma once

// ---- drivers and modes ----------------------------------------------------
enum graphics_drivers {
    DETECT = 0,
    CGA = 1, MCGA = 2, EGA = 3, EGA64 = 4, EGAMONO = 5, IBM8514 = 6,
    HERCMONO = 7, ATT400 = 8, VGA = 9, PC3270 = 10,
    CURRENT_DRIVER = -1
};

enum graphics_modes {
    EGALO = 0, EGAHI = 1,
    VGALO = 0, VGAMED = 1, VGAHI = 2
};

enum graphics_errors {
    grOk = 0,
    grNoInitGraph = -1,
    grNotDetected = -2,
    grFileNotFound = -3,
    grInvalidDriver = -4,
    grNoLoadMem = -5,
    grNoScanMem = -6,
    grNoFloodMem = -7,
    grFontNotFound = -8,
    grNoFontMem = -9,
    grInvalidMode = -10,
    grError = -11,
    grIOerror = -12,
    grInvalidFont = -13,
    grInvalidFontNum = -14,
    grInvalidDeviceNum = -15,
    grInvalidVersion = -18
};

// The drivers linked into the program: pass them to registerbgidriver().
void EGAVGA_driver();
void VGA256_driver();

// ---- colours ----------------------------------------------------------------
#ifndef BRIX_COLORS_DEFINED
#define BRIX_COLORS_DEFINED
enum COLORS {
    BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY,
    DARKGRAY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE
};
#endif

// The colour values of the EGA/VGA palette registers.
enum EGA_colors {
    EGA_BLACK = 0, EGA_BLUE = 1, EGA_GREEN = 2, EGA_CYAN = 3, EGA_RED = 4,
    EGA_MAGENTA = 5, EGA_BROWN = 20, EGA_LIGHTGRAY = 7, EGA_DARKGRAY = 56,
    EGA_LIGHTBLUE = 57, EGA_LIGHTGREEN = 58, EGA_LIGHTCYAN = 59, EGA_LIGHTRED = 60,
    EGA_LIGHTMAGENTA = 61, EGA_YELLOW = 62, EGA_WHITE = 63
};

#define MAXCOLORS 15

struct palettetype {
    unsigned char size;
    signed char colors[MAXCOLORS + 1];
};

// ---- lines --------------------------------------------------------------------
enum line_styles { SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3, USERBIT_LINE = 4 };
enum line_widths { NORM_WIDTH = 1, THICK_WIDTH = 3 };

struct linesettingstype {
    int linestyle;
    unsigned upattern;
    int thickness;
};

// Write modes of setwritemode() (lines) and operations of putimage().
enum putimage_ops { COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4 };

// ---- fills ----------------------------------------------------------------------
enum fill_patterns {
    EMPTY_FILL, SOLID_FILL, LINE_FILL, LTSLASH_FILL, SLASH_FILL, BKSLASH_FILL,
    LTBKSLASH_FILL, HATCH_FILL, XHATCH_FILL, INTERLEAVE_FILL, WIDE_DOT_FILL,
    CLOSE_DOT_FILL, USER_FILL
};

struct fillsettingstype {
    int pattern;
    int color;
};

// ---- text -------------------------------------------------------------------------
enum font_names {
    DEFAULT_FONT = 0, TRIPLEX_FONT = 1, SMALL_FONT = 2, SANS_SERIF_FONT = 3, GOTHIC_FONT = 4,
    SCRIPT_FONT = 5, SIMPLEX_FONT = 6, TRIPLEX_SCR_FONT = 7, COMPLEX_FONT = 8, EUROPEAN_FONT = 9,
    BOLD_FONT = 10
};
enum text_directions { HORIZ_DIR = 0, VERT_DIR = 1 };
#define USER_CHAR_SIZE 0
enum text_just { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };

struct textsettingstype {
    int font;
    int direction;
    int charsize;
    int horiz;
    int vert;
};

// ---- viewports, arcs, points --------------------------------------------------------
struct viewporttype {
    int left, top, right, bottom;
    int clip;
};

struct arccoordstype {
    int x, y;
    int xstart, ystart, xend, yend;
};

struct pointtype {
    int x, y;
};

// ---- start and stop -------------------------------------------------------------------
int registerbgidriver(void (*driver)());
int installuserdriver(const char* name, int (*detect)());
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
void detectgraph(int* graphdriver, int* graphmode);
int graphresult();
const char* grapherrormsg(int errorcode);
void closegraph();
void restorecrtmode();
void setgraphmode(int mode);
int getgraphmode();
int getmaxmode();
void getmoderange(int graphdriver, int* lomode, int* himode);
const char* getdrivername();
const char* getmodename(int mode_number);
void graphdefaults();
// The scan and flood buffer's size: kept for programs that set it; the
// fills here need no fixed buffer. Returns the size before.
unsigned setgraphbufsize(unsigned bufsize);

// ---- geometry and viewport ------------------------------------------------------------
int getmaxx();
int getmaxy();
int getmaxcolor();
void getaspectratio(int* xasp, int* yasp);
void setaspectratio(int xasp, int yasp);
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* viewport);
void clearviewport();
void cleardevice();

// ---- colours and styles ----------------------------------------------------------------
void setcolor(int color);
int getcolor();
void setbkcolor(int color);
int getbkcolor();
void setlinestyle(int linestyle, unsigned upattern, int thickness);
void getlinesettings(linesettingstype* lineinfo);
void setfillstyle(int pattern, int color);
void setfillpattern(const char* upattern, int color);
void getfillpattern(char* pattern);
void getfillsettings(fillsettingstype* fillinfo);
void setwritemode(int mode);

// ---- drawing ----------------------------------------------------------------------------
inline void putpixel(int x, int y, int color);  // both in bgi/pixels.h
inline unsigned getpixel(int x, int y);
void line(int x1, int y1, int x2, int y2);
void linerel(int dx, int dy);
void lineto(int x, int y);
void moveto(int x, int y);
void moverel(int dx, int dy);
int getx();
int gety();
void rectangle(int left, int top, int right, int bottom);
void drawpoly(int numpoints, const int* polypoints);
// The polygon through the points (closed back to the first), filled
// even-odd in the fill pattern and outlined in the line style.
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
void getarccoords(arccoordstype* arccoords);

// ---- text -----------------------------------------------------------------------------------
void settextjustify(int horiz, int vert);
void settextstyle(int font, int direction, int charsize);
void gettextsettings(textsettingstype* texttypeinfo);
void outtext(const char* textstring);
void outtextxy(int x, int y, const char* textstring);
int textwidth(const char* textstring);
int textheight(const char* textstring);
// The size of the stroked fonts at charsize USER_CHAR_SIZE: multx/divx
// across and multy/divy up of their size 4. The bitmap font keeps its
// whole-number sizes.
void setusercharsize(int multx, int divx, int multy, int divy);
// Installs a stroked font from a file of the emulated drive (the Hershey
// text form, see stroke_font.h); returns its font number for settextstyle,
// which reads the file when the font is first chosen.
int installuserfont(const char* name);

// ---- images -----------------------------------------------------------------------------------
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* bitmap);
void putimage(int left, int top, const void* bitmap, int op);
// The length of the block that the header of `bitmap` describes, in the
// current mode. A loader that has read n bytes of a block from a file puts
// it only when this is at most n: putimage trusts the header.
unsigned imageblocksize(const void* bitmap);

// ---- pages and palette ------------------------------------------------------------------------
void setactivepage(int page);
void setvisualpage(int page);
void setpalette(int colornum, int color);
void setallpalette(const palettetype* palette);
void getpalette(palettetype* palette);
palettetype* getdefaultpalette();
int getpalettesize();
void setrgbpalette(int colornum, int red, int green, int blue);

// The single-pixel calls, inline.
#include "bgi/pixels.h"
