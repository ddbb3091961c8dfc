// The classic graphics.h (C, for programs of the period) and the library's
// bgi/graphics.h are two declarations of one interface: c_graphics.cpp hands
// each classic call and structure to the library's as they stand. Whatever
// both name must mean the same in both, or this file does not compile.
#include <cstddef>

#include "bgi/graphics.h"

// What the classic header spells as macros, taken before it spells them.
constexpr int kLibraryHorizDir = HORIZ_DIR, kLibraryVertDir = VERT_DIR;
constexpr int kLibraryUserCharSize = USER_CHAR_SIZE, kLibraryMaxColors = MAXCOLORS;
#undef USER_CHAR_SIZE
#undef MAXCOLORS

// The classic header's own includes first, at global scope, so that only
// the graphics declarations land in the namespace.
#include "classic/include/brix_classic.h"
namespace classic_graphics {
#include "classic/include/graphics.h"
}

namespace {

namespace c = classic_graphics;

#define SAME_VALUE(name) static_assert(int(c::name) == int(::name), #name " differs")
#define SAME_MEMBER(type, member)                                                  \
    static_assert(offsetof(c::type, member) == offsetof(::type, member) &&        \
                      sizeof(c::type::member) == sizeof(::type::member),           \
                  #type "::" #member " differs")
#define SAME_SIZE(type) static_assert(sizeof(c::type) == sizeof(::type), #type " differs in size")

SAME_VALUE(DETECT); SAME_VALUE(CGA); SAME_VALUE(MCGA); SAME_VALUE(EGA); SAME_VALUE(EGA64);
SAME_VALUE(EGAMONO); SAME_VALUE(IBM8514); SAME_VALUE(HERCMONO); SAME_VALUE(ATT400);
SAME_VALUE(VGA); SAME_VALUE(PC3270); SAME_VALUE(CURRENT_DRIVER);
SAME_VALUE(EGALO); SAME_VALUE(EGAHI); SAME_VALUE(VGALO); SAME_VALUE(VGAMED); SAME_VALUE(VGAHI);

SAME_VALUE(grOk); SAME_VALUE(grNoInitGraph); SAME_VALUE(grNotDetected); SAME_VALUE(grFileNotFound);
SAME_VALUE(grInvalidDriver); SAME_VALUE(grNoLoadMem); SAME_VALUE(grNoScanMem);
SAME_VALUE(grNoFloodMem); SAME_VALUE(grFontNotFound); SAME_VALUE(grNoFontMem);
SAME_VALUE(grInvalidMode); SAME_VALUE(grError); SAME_VALUE(grIOerror); SAME_VALUE(grInvalidFont);
SAME_VALUE(grInvalidFontNum); SAME_VALUE(grInvalidDeviceNum); SAME_VALUE(grInvalidVersion);

SAME_VALUE(EGA_BLACK); SAME_VALUE(EGA_BLUE); SAME_VALUE(EGA_GREEN); SAME_VALUE(EGA_CYAN);
SAME_VALUE(EGA_RED); SAME_VALUE(EGA_MAGENTA); SAME_VALUE(EGA_BROWN); SAME_VALUE(EGA_LIGHTGRAY);
SAME_VALUE(EGA_DARKGRAY); SAME_VALUE(EGA_LIGHTBLUE); SAME_VALUE(EGA_LIGHTGREEN);
SAME_VALUE(EGA_LIGHTCYAN); SAME_VALUE(EGA_LIGHTRED); SAME_VALUE(EGA_LIGHTMAGENTA);
SAME_VALUE(EGA_YELLOW); SAME_VALUE(EGA_WHITE);

SAME_VALUE(SOLID_LINE); SAME_VALUE(DOTTED_LINE); SAME_VALUE(CENTER_LINE); SAME_VALUE(DASHED_LINE);
SAME_VALUE(USERBIT_LINE); SAME_VALUE(NORM_WIDTH); SAME_VALUE(THICK_WIDTH);
SAME_VALUE(COPY_PUT); SAME_VALUE(XOR_PUT); SAME_VALUE(OR_PUT); SAME_VALUE(AND_PUT); SAME_VALUE(NOT_PUT);

SAME_VALUE(EMPTY_FILL); SAME_VALUE(SOLID_FILL); SAME_VALUE(LINE_FILL); SAME_VALUE(LTSLASH_FILL);
SAME_VALUE(SLASH_FILL); SAME_VALUE(BKSLASH_FILL); SAME_VALUE(LTBKSLASH_FILL); SAME_VALUE(HATCH_FILL);
SAME_VALUE(XHATCH_FILL); SAME_VALUE(INTERLEAVE_FILL); SAME_VALUE(WIDE_DOT_FILL);
SAME_VALUE(CLOSE_DOT_FILL); SAME_VALUE(USER_FILL);

SAME_VALUE(DEFAULT_FONT); SAME_VALUE(TRIPLEX_FONT); SAME_VALUE(SMALL_FONT); SAME_VALUE(SANS_SERIF_FONT);
SAME_VALUE(GOTHIC_FONT); SAME_VALUE(SCRIPT_FONT); SAME_VALUE(SIMPLEX_FONT);
SAME_VALUE(TRIPLEX_SCR_FONT); SAME_VALUE(COMPLEX_FONT); SAME_VALUE(EUROPEAN_FONT); SAME_VALUE(BOLD_FONT);
static_assert(HORIZ_DIR == kLibraryHorizDir && VERT_DIR == kLibraryVertDir, "text directions differ");
static_assert(USER_CHAR_SIZE == kLibraryUserCharSize, "USER_CHAR_SIZE differs");
static_assert(MAXCOLORS == kLibraryMaxColors, "MAXCOLORS differs");
SAME_VALUE(LEFT_TEXT); SAME_VALUE(CENTER_TEXT); SAME_VALUE(RIGHT_TEXT); SAME_VALUE(BOTTOM_TEXT);
SAME_VALUE(TOP_TEXT);

SAME_SIZE(palettetype); SAME_MEMBER(palettetype, size); SAME_MEMBER(palettetype, colors);
SAME_SIZE(linesettingstype); SAME_MEMBER(linesettingstype, linestyle);
SAME_MEMBER(linesettingstype, upattern); SAME_MEMBER(linesettingstype, thickness);
SAME_SIZE(textsettingstype); SAME_MEMBER(textsettingstype, font); SAME_MEMBER(textsettingstype, direction);
SAME_MEMBER(textsettingstype, charsize); SAME_MEMBER(textsettingstype, horiz);
SAME_MEMBER(textsettingstype, vert);
SAME_SIZE(fillsettingstype); SAME_MEMBER(fillsettingstype, pattern); SAME_MEMBER(fillsettingstype, color);
SAME_SIZE(pointtype); SAME_MEMBER(pointtype, x); SAME_MEMBER(pointtype, y);
SAME_SIZE(viewporttype); SAME_MEMBER(viewporttype, left); SAME_MEMBER(viewporttype, top);
SAME_MEMBER(viewporttype, right); SAME_MEMBER(viewporttype, bottom); SAME_MEMBER(viewporttype, clip);
SAME_SIZE(arccoordstype); SAME_MEMBER(arccoordstype, x); SAME_MEMBER(arccoordstype, y);
SAME_MEMBER(arccoordstype, xstart); SAME_MEMBER(arccoordstype, ystart);
SAME_MEMBER(arccoordstype, xend); SAME_MEMBER(arccoordstype, yend);

}  // namespace
