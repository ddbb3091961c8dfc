// Text in the stroked fonts: the linked fonts, the fonts a program installs
// from files, and their drawing at every size and direction.
#pragma once
#include "bgi/bgi_state.h"
#include "bgi/stroke_font.h"

namespace bgi {

constexpr int kLastLinkedFont = BOLD_FONT;
constexpr int kMaxUserFonts = 10;  // installed fonts take 11-20

// The stroked font of number `font` (1 on), read on first use; nullptr with
// `error` set to grFontNotFound, grInvalidFont or grInvalidFontNum when
// there is none.
const StrokeFont* stroke_font(int font, int& error);

// Width and height of `text` in the stroked font `f` at the size in force.
int stroked_width(const StrokeFont& f, const char* text);
int stroked_height(const StrokeFont& f);
// Draws `text` at viewport point (x, y) with the justification, direction
// and size in force.
void draw_stroked(const StrokeFont& f, int x, int y, const char* text);

}  // namespace bgi
