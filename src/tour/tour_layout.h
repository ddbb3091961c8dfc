// What every screen of the tour shares: its backdrop (a raised panel, the
// title in a frame at the top, the keys at the bottom), lines of text, and
// waiting for the keys that move the tour on.
#pragma once
#include <cstdint>

#include "tour/tour.h"

// The whole screen: backdrop, title and the line of keys. Hides the pointer
// and shows it again.
void tour_backdrop(const char* title);
// Left-justified text in the default font, in `colour`; the caller hides
// the pointer.
void tour_text(int x, int y, int colour, const char* format, ...);
// Text centred on (x, y).
void tour_centred(int x, int y, int colour, const char* text);

// ENTER: the next screen; ESC: the quit dialog; other keys are dropped.
// Empty while no such key is waiting.
bool tour_key(TourStep& step);

// Waits until the left button is let go.
void tour_wait_release();

inline constexpr int kTourTop = 48, kTourBottom = 448;
