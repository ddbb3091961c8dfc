// The screens of the graphics half and what they share. graphics_demo()
// runs them in order.
#pragma once
#include <cstdint>

class Tpanel;
class Tframe;

// The waits of the graphics screens. continue_wait() waits for a key or the
// right mouse button; a key is read (ESC leaves the demonstration through
// quit_graphics()) and every other waiting key discarded. The right button
// is not waited for, and works as a held key does: a press ends one screen;
// held for half a second, it ends every later screen as soon as it is drawn,
// until it is let go.
void continue_wait();
// The same test once, without waiting: true when the screen is to end.
bool continue_asked();
// The right button's part of that test alone.
bool right_button_asked();

// The screen above the status strip cleared to cyan, the pointer hidden.
void clear_work_area();
// Lines of prose centred under each other, 15 pixels apart, from row y.
void headings(int16_t y, const char* const* lines, int count);

template <int N>
void headings(int16_t y, const char* const (&lines)[N]) {
    headings(y, lines, N);
}

// The first steps of graphics_demo(): a mouse, or the program ends (exit
// code 1); the 640x480x16 mode, or the same; then a second's pause.
void graphics_setup();
void graphics_title_screen(Tframe& title, Tpanel& status);
void text_buttons_screen();
void image_buttons_screen();
void icons_screen();
void animated_icon_screen();
void panels_screen();
void pulldown_screen();
void text_input_screen();
void pointers_screen();
void graphics_closing();
